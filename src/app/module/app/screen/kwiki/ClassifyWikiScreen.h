#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/module/app/screen/kwiki/WikiTabPage.h"

namespace app {

class FormTableSprit;
class KwikiCategorySimpleVO;

// The encyclopedia's second tab ("CLASSIFYWIKI_SCREEN", "百科分类"): the category tree as
// a form table, one row per top category titled with its name, holding a wrapping row
// of buttons, one per sub-category; a button opens that sub-category's entries. A top
// category without sub-categories is a title-only row; one without a name shows an
// empty title.
class ClassifyWikiScreen : public WikiTabPage {
 public:
  static constexpr double kRoomBelow = 80;
  static constexpr double kTableInset = 20;

  ClassifyWikiScreen();
  ~ClassifyWikiScreen() override;

  // Builds the table of a list of KwikiCategoryVO; a missing or empty list is ignored.
  void setData(platform::runtime::Value data) override;

  const std::shared_ptr<FormTableSprit>& table() const { return table_; }
  // The sub-category of each button of the table shown.
  const std::map<const platform::controls::Button*, std::shared_ptr<KwikiCategorySimpleVO>>& buttonDict() const {
    return buttonDict_;
  }

  std::string className() const override { return "ClassifyWikiScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;

 private:
  void onButton(platform::display::Event& e);

  std::shared_ptr<FormTableSprit> table_;
  std::map<const platform::controls::Button*, std::shared_ptr<KwikiCategorySimpleVO>> buttonDict_;
};

}  // namespace app

#pragma once

#include <memory>
#include <string>

#include "app/model/general/GeneralTypeSimpleVO.h"
#include "app/model/general/KStaticVO.h"
#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace app {

// One item of an itemised entry form: its title at the left, its money in blue, a
// delete button "X" at the right, and a transparent button over the labels that
// reopens the item editor on the item. Its data is the item record {title, amount,
// money, remark, type, del}.
class ProjectItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  // The item types, one per itemised form.
  static constexpr int INSURANCE_TYPE = 0;
  static constexpr int MAINTAIN_TYPE = 1;
  static constexpr int REFIT_TYPE = 2;
  static constexpr int UPKEEP_TYPE = 3;
  static constexpr int DECORATE_TYPE = 4;
  static constexpr const char* DEL_FUNCTION = "del";
  static constexpr const char* kSaveFlag = "保存";

  static constexpr double kHeight = 90;
  static constexpr double kDeleteSize = 60;
  static constexpr double kDeleteRight = 10;
  static constexpr double kMoneyGap = 20;

  // What the editor shows for an item type: its option table and its first two row titles.
  struct TypeInfo {
    VoList<GeneralTypeSimpleVO> KStaticVO::*options;
    const char* itemTitle;
    const char* amountTitle;
  };
  // The type's description; an unknown type reads as insurance.
  static const TypeInfo& typeInfo(int type);
  // The type's options as the data store holds them now; null when missing or empty.
  static VoList<GeneralTypeSimpleVO> optionsOf(int type);

  ProjectItemRenderer();
  ~ProjectItemRenderer() override;

  const std::shared_ptr<platform::controls::Label>& itemLabel() const { return item_; }
  const std::shared_ptr<platform::controls::Label>& moneyLabel() const { return money_; }
  const std::shared_ptr<platform::controls::Button>& deleteBtn() const { return delete_; }
  const std::shared_ptr<platform::controls::Button>& editBtn() const { return edit_; }

  std::string className() const override { return "ProjectItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void onDelete(platform::display::Event& e);
  void onEdit(platform::display::Event& e);

  double rowWidth_;
  std::shared_ptr<platform::controls::Label> item_;
  std::shared_ptr<platform::controls::Label> money_;
  std::shared_ptr<platform::controls::Button> delete_;
  std::shared_ptr<platform::controls::Button> edit_;
};

}  // namespace app

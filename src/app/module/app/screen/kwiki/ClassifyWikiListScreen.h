#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// The encyclopedia's result list ("CLASSIFYWIKI_LIST_SCREEN"): the entries of one
// category, or those a keyword finds, page by page under a header titled with the
// category's name or the keyword. Back shows the encyclopedia's home.
class ClassifyWikiListScreen : public TabTopScreen {
 public:
  ClassifyWikiListScreen();
  ~ClassifyWikiListScreen() override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "ClassifyWikiListScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;

 private:
  void onBack(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app

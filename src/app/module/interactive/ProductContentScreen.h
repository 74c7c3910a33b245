#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"

namespace platform::controls {
class Button;
}

namespace app {

// The product screen ("PRODUCT_CONTENT_SCREEN"): one goods item of the points mall
// under a header with a back and a favourite button, in three tabs: its basic
// information, its introduction and the members' comments. It is shown with the
// hand-off record as data; every show takes the goods' name as the title and
// opens on the basic information, which asks for the goods named by the record.
class ProductContentScreen : public TabScreen {
 public:
  static constexpr const char* kBasicTabId = "10000079";
  static constexpr const char* kIntroductionTabId = "10000080";
  static constexpr const char* kCommentsTabId = "10000081";
  static constexpr const char* kCollectIcon = "collectIcon";

  ProductContentScreen();
  ~ProductContentScreen() override;

  // Every show: the title from the data, and the tabs laid out again so that the first is selected.
  void setData(Value data) override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& collectBtn() const { return collectBtn_; }
  std::string title() const { return title_; }

  std::string className() const override { return "ProductContentScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;
  // The first tab on a new show only: a later layout pass leaves the member's tab alone.
  void initSelect() override;

 private:
  void onBackTriggered(platform::display::Event& e);
  void onCollectTriggered(platform::display::Event& e);

  std::string title_;
  bool newShow_ = true;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> collectBtn_;
};

}  // namespace app

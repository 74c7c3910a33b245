#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/expand/BaseScreen.h"

namespace app {

class BaseScreenNavigator;

// The cost book's first tab ("MY_ACCOUNTLIST_SCREEN", "我要记账"): an inner navigator
// with the category tiles ("ACCOUNT_LIST") and the entry frame ("ACCOUNT_DETAIL"),
// each made on its first show and kept. A tile opens the frame on its category; a
// successful save brings the tiles back. The tab area that holds this screen is as
// high as the inner screen shown, so that the cost book scrolls as one page.
class MyAccountListScreen : public BaseScreen {
 public:
  static constexpr std::string_view ACCOUNT_LIST = "ACCOUNT_LIST";
  static constexpr std::string_view ACCOUNT_DETAIL = "ACCOUNT_DETAIL";

  MyAccountListScreen();
  ~MyAccountListScreen() override;

  // Brings the tiles back; nothing happens while they are shown.
  void showScreen();
  // Opens the entry frame on a category code.
  void showDetail(std::string_view code);
  // Sets the height of the tab area holding this screen; nothing while it is not attached.
  void setHeight(double value);

  const std::shared_ptr<BaseScreenNavigator>& navigator() const { return navigator_; }

  std::string className() const override { return "MyAccountListScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<BaseScreenNavigator> navigator_;
};

}  // namespace app

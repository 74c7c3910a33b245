#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/expand/TabScreen.h"

namespace app {

// The garage ("MY_CARPORT_SCREEN"): the member's cars ("我的车库") and the add-car
// form ("添加爱车") as two tabs under a header with back and home buttons. Its data
// picks the tab at each show (none or 0 the car list, 1 the form); showScreen()
// switches while it is on show. Back leads to the my-car hub once a car list has
// arrived, else to the application tab.
class MyCarportScreen : public TabScreen {
 public:
  static constexpr int kCarListTab = 0;
  static constexpr int kAddCarTab = 1;
  static constexpr const char* kTitle = "车库管理";
  static constexpr const char* kCarListLabel = "我的车库";
  static constexpr const char* kAddCarLabel = "添加爱车";

  MyCarportScreen();
  ~MyCarportScreen() override;

  void setData(platform::runtime::Value data) override;
  // "ADD_ICAR_SCREEN" selects the add-car tab, any other id the car list.
  void showScreen(std::string_view id);
  // The tab the last show or showScreen() chose.
  int tabIndex() const { return tabIndex_; }

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "MyCarportScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void initSelect() override;
  // A tab the member taps stays chosen through later layout passes.
  void btnGroup_changeHandler(platform::display::Event& event) override;

 private:
  void onBack(platform::display::Event& e);
  void onHome(platform::display::Event& e);
  void selectTab(int index);

  int tabIndex_ = kCarListTab;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app

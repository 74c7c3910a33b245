#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "platform/controls/Button.h"

namespace app {

// The member's consignee addresses ("MY_FLOW_SCREEN", "我的收货地址"): one row per
// address, a shop button that leads to the mall tab and an add button that opens the
// add-address panel. The back button and the back key run the back action the show
// brought (checkout's), else show "MY_SCREEN". The bottom bar stays visible.
class MyFlowScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "我的收货地址";
  static constexpr const char* kShopIcon = "shopIcon";
  static constexpr const char* kAddIcon = "addIcon";
  static constexpr const char* kPanelTitle = "地址详细";
  // The address panels' two button texts, as both openers pass them.
  static constexpr const char* kChangeFlag = "确定修改";
  static constexpr const char* kDeleteFlag = "删除地址";

  MyFlowScreen();
  ~MyFlowScreen() override;

  // Takes the back action of this show: the data's `back` function, else none.
  void setData(Value data) override;
  const Value& backAction() const { return back_; }

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& shopBtn() const { return shopBtn_; }
  const std::shared_ptr<platform::controls::Button>& addBtn() const { return addBtn_; }

  std::string className() const override { return "MyFlowScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBack(platform::display::Event& e);
  void onShop(platform::display::Event& e);
  void onAdd(platform::display::Event& e);

  Value back_;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> shopBtn_;
  std::shared_ptr<platform::controls::Button> addBtn_;
};

}  // namespace app

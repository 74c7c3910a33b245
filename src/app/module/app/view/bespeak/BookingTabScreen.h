#pragma once

#include <memory>
#include <string>

#include "app/expand/BannerTabScreen.h"

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace app {

// A booking screen: a header with back and home buttons (both, and the back key, lead to
// the application tab) over the banner page of two tabs (the form, and the member's
// bookings: "我的预约"). The tab screens set the navigator's height to what they show, so
// that the page scrolls as one. The banner is 358 high until the club's picture arrives,
// which then keeps its own proportions. Each show opens on the form; myHandler() selects
// the bookings.
class BookingTabScreen : public BannerTabScreen {
 public:
  static constexpr const char* kBannerPath = "data/app/general/yuyuedriverTopImg.jpg";
  static constexpr const char* kMyLabel = "我的预约";
  static constexpr int kFormTab = 0;
  static constexpr int kMyTab = 1;

  BookingTabScreen(std::string title, bool bottomBarVisible);
  ~BookingTabScreen() override;

  // Selects the bookings tab.
  void myHandler();
  // Selects the form again at the next layout of each show.
  void setData(Value data) override;

  // Sets the height of the tab navigator a tab screen stands in (its nearest navigator).
  static void setContainerHeight(platform::display::DisplayObject& tabScreen, double height);

  const std::string& title() const { return title_; }
  int tabIndex() const { return tabIndex_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scrollContainer() const { return _scroll; }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "BookingTabScreen"; }

 protected:
  void initialize() override;
  double bannerHeight(double width) const override;
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;

 private:
  void onBack(platform::display::Event& e);
  void selectTab(int index);

  std::string title_;
  int tabIndex_ = kFormTab;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app

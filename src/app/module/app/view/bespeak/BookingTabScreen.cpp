/*
 * Runs two tabs under a banner, with the wanted tab kept in tabIndex_. setData() resets that index
 * and asks for a layout, selectTab() and the change handler update it, and initSelect() turns it
 * into a selection of the button group. The header's two buttons both end in
 * dispatchBackHandler().
 */
#include "app/module/app/view/bespeak/BookingTabScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

BookingTabScreen::BookingTabScreen(std::string title, bool bottomBarVisible)
    : BannerTabScreen(kBannerPath, bottomBarVisible), title_(std::move(title)) {}

BookingTabScreen::~BookingTabScreen() = default;

void BookingTabScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &BookingTabScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &BookingTabScreen::onBack);
  addTopHeader(title_, std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});
  BannerTabScreen::initialize();
}

// The picture is scaled to the full width: one of 720 x 300 at a width of 1080 gives 300 * 1080 /
// 720 = 450. The width test also keeps the division from meeting zero.
double BookingTabScreen::bannerHeight(double width) const {
  const auto picture = banner() ? banner()->texture() : nullptr;
  if (!bannerLoaded() || !picture || picture->width() <= 0) return kBannerHeight;
  return picture->height() * width / picture->width();
}

// Walks up the parents and stops at the first navigator, so outer navigators keep their height. A
// screen that stands in no navigator yet changes nothing.
void BookingTabScreen::setContainerHeight(display::DisplayObject& tabScreen, double height) {
  for (auto* parent = tabScreen.parent(); parent; parent = parent->parent())
    if (auto* navigator = dynamic_cast<BaseScreenNavigator*>(parent)) {
      navigator->setHeight(height);
      return;
    }
}

void BookingTabScreen::setData(Value data) {
  BannerTabScreen::setData(std::move(data));
  // The navigator hands the data over before the screen is back on the stage; a tab shown
  // then would miss its mediator, so the next layout pass (on the stage) selects it.
  tabIndex_ = kFormTab;
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void BookingTabScreen::myHandler() { selectTab(kMyTab); }

// The index is stored even when the group cannot take it yet, and initSelect() applies it later. A
// following setData() puts it back to the form, so myHandler() has to come after setData().
void BookingTabScreen::selectTab(int index) {
  tabIndex_ = index;
  if (_btnGroup && isInitialized()) _btnGroup->setSelectedIndex(index);
}

void BookingTabScreen::initSelect() {
  // Clearing the selection first makes the assignment at the end a real change even when the
  // wanted tab was selected already.
  _btnGroup->setSelectedIndex(-1);
  // Adding the handler again is a no-op when it is attached already.
  _btnGroup->addEventListener(display::Event::CHANGE, this, &BookingTabScreen::btnGroup_changeHandler);
  _btnGroup->setSelectedIndex(tabIndex_);
}

void BookingTabScreen::btnGroup_changeHandler(display::Event& event) {
  // The -1 that initSelect() sets for a moment must not be stored here, because initSelect() reads
  // tabIndex_ right after it.
  if (_btnGroup->selectedIndex() >= 0) tabIndex_ = _btnGroup->selectedIndex();
  BannerTabScreen::btnGroup_changeHandler(event);
}

void BookingTabScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void BookingTabScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

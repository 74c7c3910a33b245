#include "app/module/app/view/bespeak/BookingTabScreen.h"

#include <cmath>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

BookingTabScreen::BookingTabScreen(std::string title, bool bottomBarVisible)
    : TabTopScreen(bottomBarVisible), title_(std::move(title)) {}

BookingTabScreen::~BookingTabScreen() = default;

void BookingTabScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &BookingTabScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &BookingTabScreen::onBack);
  addTopHeader(title_, std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});
  TabTopScreen::initialize();
  // The strip and the tabs' navigator scroll with the banner, as one page under the header.
  banner_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "grussbg"));
  banner_->setName("banner");
  addScrollContainer({banner_, _btnLayer, _navigator});
  _scroll->setName("page");
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(), [this](const std::shared_ptr<display::Texture>& texture) {
        setBannerTexture(texture);
      }),
      kBannerPath);
}

void BookingTabScreen::setBannerTexture(const std::shared_ptr<display::Texture>& texture) {
  if (!texture || !banner_) return;
  banner_->setTexture(texture);
  bannerLoaded_ = true;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void BookingTabScreen::draw() {
  // The tab screens set the navigator's height to what they show; the base layout would reset it.
  const double kept = _navigator ? _navigator->explicitHeight() : std::nan("");
  TabTopScreen::draw();
  if (!_scroll) return;
  const double width = viewportWidth();
  const auto& picture = banner_->texture();
  banner_->setPosition(0, 0);
  // The stand-in is 358 high; the picture keeps its proportions at the viewport's width.
  const bool scaled = bannerLoaded_ && picture && picture->width() > 0;
  banner_->setHeight(scaled ? picture->height() * width / picture->width() : kBannerHeight);
  banner_->setWidth(width);
  _btnLayer->setY(banner_->height());
  _navigator->setPosition(0, _btnLayer->y() + _btnLayer->height());
  if (!std::isnan(kept)) _navigator->setHeight(kept);
  _scroll->readjustLayout();
}

void BookingTabScreen::setContainerHeight(display::DisplayObject& tabScreen, double height) {
  for (auto* parent = tabScreen.parent(); parent; parent = parent->parent())
    if (auto* navigator = dynamic_cast<BaseScreenNavigator*>(parent)) {
      navigator->setHeight(height);
      return;
    }
}

void BookingTabScreen::setData(Value data) {
  TabTopScreen::setData(std::move(data));
  // The navigator hands the data over before the screen is back on the stage; a tab shown
  // then would miss its mediator, so the next layout pass (on the stage) selects it.
  tabIndex_ = kFormTab;
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void BookingTabScreen::myHandler() { selectTab(kMyTab); }

void BookingTabScreen::selectTab(int index) {
  tabIndex_ = index;
  if (_btnGroup && isInitialized()) _btnGroup->setSelectedIndex(index);
}

void BookingTabScreen::initSelect() {
  _btnGroup->setSelectedIndex(-1);
  // Adding the handler again is a no-op when it is attached already.
  _btnGroup->addEventListener(display::Event::CHANGE, this, &BookingTabScreen::btnGroup_changeHandler);
  _btnGroup->setSelectedIndex(tabIndex_);
}

void BookingTabScreen::btnGroup_changeHandler(display::Event& event) {
  if (_btnGroup->selectedIndex() >= 0) tabIndex_ = _btnGroup->selectedIndex();
  TabTopScreen::btnGroup_changeHandler(event);
}

void BookingTabScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void BookingTabScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

/*
 * Shows a single picture, asked for once in initialize() and delivered through a callback that
 * stores it and invalidates the screen. The next draw() centres it and tells the enclosing
 * campaign screen how high the tab area has to be. Until the picture is there, draw() does no more
 * than the base layout.
 */
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeFlowScreen.h"

#include "app/core/Data.h"
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"
#include "app/themes/ResoucesManager.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

RiderPrivilegeFlowScreen::RiderPrivilegeFlowScreen() = default;

RiderPrivilegeFlowScreen::~RiderPrivilegeFlowScreen() = default;

void RiderPrivilegeFlowScreen::initialize() {
  BaseScreen::initialize();
  // Each arrival lays the tab out again, so that the tab area is the picture's height again.
  addEventListener(display::Event::ADDED_TO_STAGE, this, &RiderPrivilegeFlowScreen::onArrived);
  // The callback holds a weak reference, so a pending load does not keep the screen alive and a
  // late delivery simply returns.
  std::weak_ptr<RiderPrivilegeFlowScreen> self = std::static_pointer_cast<RiderPrivilegeFlowScreen>(sharedFromThis());
  ResoucesManager::getInstance().setData(
      [self](const std::shared_ptr<display::Texture>& texture) {
        auto screen = self.lock();
        if (!screen || !texture) return;
        screen->picture_ = std::make_shared<display::Image>(texture);
        screen->picture_->setName("flowPicture");
        screen->picture_->setTouchable(false);
        screen->addChild(screen->picture_);
        screen->invalidate();
      },
      kPicturePath);
}

void RiderPrivilegeFlowScreen::onArrived(display::Event&) { invalidate(); }

void RiderPrivilegeFlowScreen::draw() {
  BaseScreen::draw();
  if (!picture_) return;
  picture_->setPosition((Data::getInstance().screenData.viewPort().width - picture_->width()) / 2, kTop);
  // The added room also covers kTop: a picture 800 high ends at 820, and the area becomes 830.
  if (auto* campaign = RidersPrivilegeTabScreen::of(*this)) campaign->setTabAreaHeight(picture_->height() + kRoomBelow);
}

}  // namespace app

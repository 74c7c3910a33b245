/*
 * Puts a thread's header and an author block into one scroll container over a white background, so
 * the two scroll together while the background stays still. initSprite() builds and places them;
 * draw() then fits the scroll area to the current viewport.
 */
#include "app/module/interactive/DriverBBSDetailLZScreen.h"

#include "app/core/Data.h"
#include "app/module/interactive/PostDetailsMiddleSprite.h"
#include "app/module/interactive/PostDetailsTopSprite.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

DriverBBSDetailLZScreen::DriverBBSDetailLZScreen() = default;

DriverBBSDetailLZScreen::~DriverBBSDetailLZScreen() = default;

void DriverBBSDetailLZScreen::initSprite() {
  const auto viewPort = Data::getInstance().screenData.viewPort();
  background_ = std::make_shared<display::Quad>(viewPort.width, viewPort.height, display::rgb(0xFFFFFF));
  background_->setTouchable(false);
  addChild(background_);
  scroll_ = std::make_shared<controls::ScrollContainer>();
  topSprite_ = std::make_shared<PostDetailsTopSprite>();
  scroll_->addContent(topSprite_);
  middleSprite_ = std::make_shared<PostDetailsMiddleSprite>();
  // Centred by halving the width left over: a viewport of 640 and a sprite of 600 give x = 20. The
  // y leaves kGap under the header's fixed height.
  middleSprite_->setPosition((viewPort.width - middleSprite_->width()) / 2, PostDetailsTopSprite::HEIGHT + kGap);
  scroll_->addContent(middleSprite_);
  addChild(scroll_);
}

void DriverBBSDetailLZScreen::draw() {
  BaseScreen::draw();
  const auto viewPort = Data::getInstance().screenData.viewPort();
  if (scroll_) scroll_->setSize(viewPort.width, viewPort.height);
}

}  // namespace app

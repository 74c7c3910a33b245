/*
 * Builds a fixed-size author block once and refills it for each post. The constructor creates and
 * places the children, and since the size never changes no later layout pass is needed. setPost
 * writes the texts at once, while the picture follows when the fetch delivers it; avatarFetch_
 * keeps an earlier fetch from touching the block.
 */
#include "app/module/interactive/PostDetailsMiddleSprite.h"

#include "app/core/Data.h"
#include "app/model/interactive/CommunityThemePostVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr display::Color kBlue = 0x0066AF;  // text colours are plain RGB, as the theme's
constexpr display::Color kGrey = 0x949494;
constexpr double kNameSize = 29;
constexpr double kInfoSize = 20;
// The block is this much narrower than the viewport.
constexpr double kSideRoom = 38;

std::shared_ptr<controls::Label> makeLabel(double size, display::Color color, bool bold, display::TextAlign align) {
  auto label = std::make_shared<controls::Label>();
  label->setTextFormat(FontManager::appFormat(size, color, bold, align));
  label->setIsHTML(false);
  label->setWordWrap(false);
  label->setTouchable(false);
  label->setSize(PostDetailsMiddleSprite::kTextWidth, PostDetailsMiddleSprite::kTextHeight);
  return label;
}

}  // namespace

// WIDTH is const and read once from the viewport: 640 gives a block 602 wide, and a later viewport
// change does not alter it.
PostDetailsMiddleSprite::PostDetailsMiddleSprite()
    : WIDTH(Data::getInstance().screenData.viewPort().width - kSideRoom) {
  background_ = std::make_shared<display::Quad>(WIDTH, HEIGHT, display::rgb(0xF4F4F4));
  background_->setTouchable(false);
  addChild(background_);
  auto placeholder = AssetsManager::getInstance().getTexture("uiImg", "grussbg");
  // The plain square gives the avatar something to draw when the packaged picture is missing.
  if (!placeholder) placeholder = display::Texture::solid(int(kAvatarSize), int(kAvatarSize), display::rgb(0xCCCCCC));
  avatar_ = std::make_shared<display::Image>(placeholder);
  avatar_->setTouchable(false);
  avatar_->setWidth(kAvatarSize);
  avatar_->setHeight(kAvatarSize);
  avatar_->setPosition(kMargin, kMargin);
  addChild(avatar_);
  const double textLeft = kMargin + kAvatarSize + kMargin;
  nameText_ = makeLabel(kNameSize, kBlue, true, display::TextAlign::Left);
  nameText_->setPosition(textLeft, kMargin);
  addChild(nameText_);
  carText_ = makeLabel(kInfoSize, kGrey, false, display::TextAlign::Left);
  carText_->setPosition(textLeft, kMargin + kTextHeight);
  addChild(carText_);
  timeText_ = makeLabel(kInfoSize, kGrey, false, display::TextAlign::Right);
  // With a WIDTH of 602 the time label starts at 602 - 20 - 240 = 342, so its right edge keeps the
  // margin.
  timeText_->setPosition(WIDTH - kMargin - kTextWidth, kMargin + kTextHeight);
  addChild(timeText_);
}

void PostDetailsMiddleSprite::setPost(const CommunityThemePostVO& post) {
  nameText_->setText(post.author.value_or(""));
  carText_->setText("爱车 :" + post.carname.value_or(""));
  timeText_->setText(MyDateFormat::getDateStringByDate4(double(post.dateline) * 1000));
  // This must come before the new request: ending the lifetime afterwards would drop the new
  // post's picture as well.
  avatarFetch_.end();
  ResoucesManager::getInstance().setData(platform::base::guard(avatarFetch_,
                                                               [this](const std::shared_ptr<display::Texture>& t) {
                                                                 // A null texture changes nothing; the avatar keeps
                                                                 // what it shows.
                                                                 if (!t) return;
                                                                 avatar_->setTexture(t);
                                                                 // The size is set again after the texture, so a
                                                                 // picture of other dimensions is still drawn 69 by
                                                                 // 69.
                                                                 avatar_->setWidth(kAvatarSize);
                                                                 avatar_->setHeight(kAvatarSize);
                                                               }),
                                         post.authorimg.value_or(""));
}

}  // namespace app

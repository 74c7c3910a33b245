/*
 * Shows one person as a fixed-size tile that takes no touches. The constructor sets the tile's
 * size, initialize makes the picture and the name label, and commitData fills them from the
 * current record and starts the picture through addImg. Both commitData and draw finish with
 * placeChildren, which does nothing until the picture object exists.
 */
#include "app/module/interactive/DriverGroupMemberListItemRenderer.h"

#include "app/expand/MyLabel.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/RoleVO.h"
#include "app/themes/FontManager.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

DriverGroupMemberListItemRenderer::DriverGroupMemberListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, kPictureSize, kPictureSize) {
  drawsItsOwnTexts(*this, kTileWidth, kTileHeight);
  // A tile is no choice: a tap selects nothing.
  setTouchable(false);
}

DriverGroupMemberListItemRenderer::~DriverGroupMemberListItemRenderer() = default;

std::shared_ptr<RoleVO> DriverGroupMemberListItemRenderer::role() const { return data().as<RoleVO>(); }

std::string DriverGroupMemberListItemRenderer::loadUrl() const {
  auto vo = role();
  return vo ? vo->userimg.value_or("") : std::string();
}

void DriverGroupMemberListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  nameLabel_ = std::make_shared<MyLabel>();
  auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT6);
  // A copy of the named format, so that centring the text here doesn't change the format for its
  // other users.
  display::TextFormat centred = format ? *format : display::TextFormat{};
  centred.align = display::TextAlign::Center;
  nameLabel_->setTextFormat(centred);
  nameLabel_->setTouchable(false);
  addChild(nameLabel_);
}

void DriverGroupMemberListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  // The label is made in initialize; before that there is nothing to fill.
  if (!nameLabel_) return;
  auto vo = role();
  nameLabel_->setText(vo ? vo->username.value_or("") : std::string());
  addImg();
  placeChildren();
}

void DriverGroupMemberListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void DriverGroupMemberListItemRenderer::placeChildren() {
  if (!_img) return;
  _img->setPosition(0, 0);
  _img->setWidth(kPictureSize);
  _img->setHeight(kPictureSize);
  // The picture ends at 100 and the name starts at 105, which leaves 35 of the tile's 140 for the
  // text.
  nameLabel_->setPosition(0, kNameTop);
  nameLabel_->setWidth(kTileWidth);
}

}  // namespace app

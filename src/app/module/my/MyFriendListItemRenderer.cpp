/*
 * Shows one friend as a picture with a name and a recent note beside it, on top of the ticked
 * row's check box behaviour. The children are made once in initialize(); each new record then
 * refills the texts, starts the picture through the base's addImg() and places everything again.
 * The base learns which picture to load from loadUrl().
 */
#include "app/module/my/MyFriendListItemRenderer.h"

#include "app/core/Data.h"
#include "app/model/my/FriendVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// The height is fixed here, while the width is left to placeChildren(), which knows the row's
// width.
std::shared_ptr<controls::Label> makeLabel(double height, double size) {
  auto label = std::make_shared<controls::Label>();
  label->setTextFormat(FontManager::appFormat(size, display::rgb(0x333333)));
  label->setHeight(height);
  label->setTouchable(false);
  return label;
}

}  // namespace

// The row takes the viewport's width at the moment it is made. The "loadingbg" texture and the
// square picture size go to the base.
MyFriendListItemRenderer::MyFriendListItemRenderer(ITickedRows* page)
    : TickedListItemRenderer(page, Data::getInstance().screenData.viewPort().width, kRowHeight, 0,
                             AssetsManager::getInstance().getTexture("uiImg", "loadingbg"), kPictureSize,
                             kPictureSize) {}

MyFriendListItemRenderer::~MyFriendListItemRenderer() = default;

std::shared_ptr<FriendVO> MyFriendListItemRenderer::friendRecord() const { return data().as<FriendVO>(); }

// Empty when the row has no friend record or the friend has no picture.
std::string MyFriendListItemRenderer::loadUrl() const {
  auto vo = friendRecord();
  return vo ? vo->userimg.value_or("") : std::string();
}

void MyFriendListItemRenderer::initialize() {
  TickedListItemRenderer::initialize();
  // Starts with the base's texture, so the row has an image to show before the friend's own
  // picture arrives.
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  // Members' texts are plain text, never markup.
  nameLabel_ = makeLabel(kNameHeight, kFontSize);
  addChild(nameLabel_);
  noteLabel_ = makeLabel(kNoteHeight, kFontSize);
  noteLabel_->setWordWrap(true);
  addChild(noteLabel_);
}

void MyFriendListItemRenderer::commitData() {
  TickedListItemRenderer::commitData();
  // The image and both labels are made together, so checking one of them covers the others.
  if (!nameLabel_) return;
  auto vo = friendRecord();
  // Missing values become empty texts; otherwise a reused row would keep the previous friend's
  // name or note.
  nameLabel_->setText(vo ? vo->fusername.value_or("") : std::string());
  noteLabel_->setText(vo ? vo->recentnote.value_or("") : std::string());
  // Called for every record, since a row given another friend needs that friend's picture.
  addImg();
  placeChildren();
}

void MyFriendListItemRenderer::draw() {
  TickedListItemRenderer::draw();
  placeChildren();
}

void MyFriendListItemRenderer::placeChildren() {
  if (!_img) return;
  _img->setX(kPictureX);
  _img->setY(kPictureY);
  // The size is set explicitly, so a picture of any proportions fills the same square.
  _img->setWidth(kPictureSize);
  _img->setHeight(kPictureSize);
  nameLabel_->setX(kTextX);
  nameLabel_->setY(kNameY);
  // Both widths derive from the row's width less a fixed room, so the texts follow the row when it
  // is resized; the note wraps within its own.
  nameLabel_->setWidth(rowWidth_ - kNameRoom);
  noteLabel_->setX(kTextX);
  noteLabel_->setY(kNoteY);
  noteLabel_->setWidth(rowWidth_ - kNoteRoom);
}

}  // namespace app

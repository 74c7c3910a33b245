/*
 * Lays out and fills the parts that two kinds of tile have in common. The initialize step builds
 * the box, picture and title once; commitData then asks the subclass, through titleText and
 * recordControls, what the current record shows. Both commitData and draw end in the virtual
 * placeChildren, so a subclass's own children are placed in the same pass.
 */
#include "app/module/app/view/album/AlbumTileRenderer.h"

#include "app/expand/OwnDrawnRow.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// The middle of the box texture, from 25 to 75 in both directions, stretches, while the corners
// keep their size.
constexpr display::Rect kBoxGrid{25, 25, 50, 50};

}  // namespace

AlbumTileRenderer::AlbumTileRenderer(std::shared_ptr<display::Texture> placeholder, double height, double titleTop,
                                     double titleHeight)
    : LoadImgDefaultListItemRenderer(std::move(placeholder), kPictureWidth, kPictureHeight),
      height_(height),
      titleTop_(titleTop),
      titleHeight_(titleHeight) {
  drawsItsOwnTexts(*this, kWidth, height);
}

AlbumTileRenderer::~AlbumTileRenderer() = default;

std::shared_ptr<controls::Button> AlbumTileRenderer::tileButton(const char* label, const char* name) {
  auto button = std::make_shared<controls::Button>();
  button->setStyleName(MyTheme::ALPHA_BUTTON);
  button->setName(name);
  if (label) button->setLabel(label);
  return button;
}

void AlbumTileRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  box_ = std::make_shared<display::Scale9Image>(AssetsManager::getInstance().getTexture("uiImg", "box2img"), kBoxGrid);
  box_->setTouchable(false);
  addChild(box_);
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  titleLabel_ = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_CENTER_TITLE_TEXTFORMAT))
    titleLabel_->setTextFormat(*format);
  titleLabel_->setIsHTML(true);
  titleLabel_->setTouchable(false);
  addChild(titleLabel_);
}

void AlbumTileRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  // Data can be committed before initialize has made the children.
  if (!titleLabel_) return;
  // Every field is set again: a reused tile shows exactly its new record. The title is the
  // member's own text from the server: it goes through the safe subset.
  const auto title = titleText();
  // The width is 292 - 2 * 6 = 280. Without a record the text is empty, which wipes the title of
  // the tile's previous record.
  showSafeSubject(*titleLabel_, title.value_or(""), kWidth - 2 * kPictureInset, titleHeight_);
  // Visibility follows the presence of a record, not its text: a record with an empty title still
  // shows its controls.
  for (const auto& control : recordControls()) control->setVisible(title.has_value());
  addImg();
  placeChildren();
}

void AlbumTileRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void AlbumTileRenderer::placeChildren() {
  // The picture is made after the box, so a null picture means that the children are not ready to
  // be placed.
  if (!_img) return;
  box_->setWidth(kWidth);
  box_->setHeight(height_);
  _img->setPosition(kPictureInset, kPictureInset);
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  titleLabel_->setWidth(kWidth - 2 * kPictureInset);
  titleLabel_->setPosition(kPictureInset, titleTop_);
}

}  // namespace app

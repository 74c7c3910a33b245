/*
 * Shows an entry as a picture with its title below. loadUrl supplies the picture's address,
 * commitData sets the title and calls addImg, and placeChildren puts both children into fixed
 * boxes, after each commit and again on each draw.
 */
#include "app/module/app/view/kwiki/WikiImgListItemRenderer.h"

#include "app/expand/OwnDrawnRow.h"
#include "app/model/app/WikiImageListVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

WikiImgListItemRenderer::WikiImgListItemRenderer() : LoadImgDefaultListItemRenderer(nullptr, kPictureWidth, kPictureHeight) {
  drawsItsOwnTexts(*this, kWidth, kHeight);
}

WikiImgListItemRenderer::~WikiImgListItemRenderer() = default;

std::shared_ptr<WikiImageListVO> WikiImgListItemRenderer::entry() const { return data().as<WikiImageListVO>(); }

std::string WikiImgListItemRenderer::loadUrl() const {
  // The picture loader decides which addresses it fetches (http, https or a server path).
  auto vo = entry();
  // An entry without an attachment gives the same empty address as no entry at all.
  return vo ? vo->attachment.value_or("") : std::string();
}

void WikiImgListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  // The tile starts on the banner picture until its first entry.
  _img = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "grussbg"));
  _img->setTouchable(false);
  addChild(_img);
  title_ = std::make_shared<controls::Label>();
  title_->setTouchable(false);
  title_->setIsHTML(true);
  addChild(title_);
  // Set after the label is added, because the theme styles it on addition and would replace an
  // earlier format.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_CENTER_TITLE_TEXTFORMAT))
    title_->setTextFormat(*format);
}

void WikiImgListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  if (!title_) return;
  auto vo = entry();
  title_->setText(vo ? vo->title.value_or("") : std::string());
  // Without an entry the title is emptied but addImg is not called.
  if (vo) addImg();
  placeChildren();
}

void WikiImgListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void WikiImgListItemRenderer::placeChildren() {
  // Nothing can be placed before initialize has made the children.
  if (!_img) return;
  // The margin is (292 - 278) / 2 = 7 on each side. The picture ends at 12 + 206 = 218, which
  // leaves 8 above the title. Its width and height are set outright, whatever the texture's own
  // size.
  _img->setX((kWidth - kPictureWidth) / 2);
  _img->setY(kPictureY);
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  title_->setX(0);
  title_->setY(kTitleY);
  title_->setWidth(kWidth);
}

}  // namespace app

#include "app/module/app/view/album/PhotoListItemRenderer.h"

#include <vector>

#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/album/MyphotoScreen.h"
#include "app/module/app/screen/album/PhotoTabScreen.h"
#include "app/module/app/view/album/EditPhotoPanel.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

const display::Rect kBoxGrid{25, 25, 50, 50};

std::shared_ptr<controls::Button> tileButton(const char* label, const char* name) {
  auto button = std::make_shared<controls::Button>();
  button->setStyleName(MyTheme::ALPHA_BUTTON);
  button->setName(name);
  if (label) button->setLabel(label);
  return button;
}

}  // namespace

PhotoListItemRenderer::PhotoListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, kPictureWidth, kPictureHeight) {
  drawsItsOwnTexts(*this, kWidth, kHeight);
}

PhotoListItemRenderer::~PhotoListItemRenderer() = default;

std::shared_ptr<AlbumSimpleVO> PhotoListItemRenderer::album() const { return data().as<AlbumSimpleVO>(); }

std::string PhotoListItemRenderer::loadUrl() const {
  auto vo = album();
  return vo ? vo->pic.value_or("") : std::string();
}

std::string PhotoListItemRenderer::titleOf(const AlbumSimpleVO& album) {
  std::string out = album.albumname.value_or("");
  out += "<font color='#ff6600' > <b>(";
  out += std::to_string(album.picnum);
  out += ")</b></font>";
  return out;
}

void PhotoListItemRenderer::initialize() {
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
  pictureBtn_ = tileButton(nullptr, "pictureButton");
  pictureBtn_->addEventListener(display::Event::TRIGGERED, this, &PhotoListItemRenderer::onPicture);
  addChild(pictureBtn_);
  uploadBtn_ = tileButton(kUploadLabel, "uploadButton");
  uploadBtn_->addEventListener(display::Event::TRIGGERED, this, &PhotoListItemRenderer::onUpload);
  addChild(uploadBtn_);
  editBtn_ = tileButton(kEditLabel, "editButton");
  editBtn_->addEventListener(display::Event::TRIGGERED, this, &PhotoListItemRenderer::onEdit);
  addChild(editBtn_);
}

void PhotoListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  if (!titleLabel_) return;
  // Every field is set again: a reused tile shows exactly its new album.
  auto vo = album();
  // The name is the member's own text from the server: it goes through the safe subset.
  showSafeSubject(*titleLabel_, vo ? titleOf(*vo) : std::string(), kWidth - 2 * kPictureInset, kTitleHeight);
  for (const auto& button : {uploadBtn_, editBtn_, pictureBtn_}) button->setVisible(vo != nullptr);
  addImg();
  placeChildren();
}

void PhotoListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void PhotoListItemRenderer::placeChildren() {
  if (!_img) return;
  box_->setWidth(kWidth);
  box_->setHeight(kHeight);
  _img->setPosition(kPictureInset, kPictureInset);
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  titleLabel_->setWidth(kWidth - 2 * kPictureInset);
  titleLabel_->setPosition(kPictureInset, kTitleTop);
  pictureBtn_->setSize(kWidth, kPictureAreaHeight);
  pictureBtn_->setPosition(0, 0);
  const double half = kWidth / 2;
  uploadBtn_->setSize(half, kButtonHeight);
  uploadBtn_->setPosition(0, kButtonTop);
  editBtn_->setSize(half, kButtonHeight);
  editBtn_->setPosition(half, kButtonTop);
}

void PhotoListItemRenderer::onPicture(display::Event&) {
  auto vo = album();
  auto tab = AppModelLocator::getInstance().myphotoScreen.lock();
  if (!vo || !tab || !tab->navigator()) return;
  tab->navigator()->showScreenWithData(MyphotoScreen::PIC_LIST,
                                       Value::object({{"albumid", vo->albumid}, {"photoData", Value(vo)}}));
}

void PhotoListItemRenderer::onUpload(display::Event&) {
  auto frame = AppModelLocator::getInstance().photoTabScreen.lock();
  if (!album() || !frame) return;
  frame->showUploadScreen(Value(index()));
}

void PhotoListItemRenderer::onEdit(display::Event&) {
  auto vo = album();
  if (!vo) return;
  AppModelLocator::getInstance().currentAlbum = vo;
  EditPhotoPanel::show("", kEditTitle, 0, "", "", EditPhotoPanel::Flags{kEditButton}, nullptr, nullptr, "center",
                       Value(vo));
}

}  // namespace app

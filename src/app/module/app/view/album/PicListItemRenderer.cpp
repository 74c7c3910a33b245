#include "app/module/app/view/album/PicListItemRenderer.h"

#include <vector>

#include "app/event/AlbumEvent.h"
#include "app/expand/Alert.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/my/PicSimpleVO.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr display::Rect kBoxGrid{25, 25, 50, 50};

std::shared_ptr<controls::Button> tileButton(const char* label, const char* name) {
  auto button = std::make_shared<controls::Button>();
  button->setStyleName(MyTheme::ALPHA_BUTTON);
  button->setName(name);
  button->setLabel(label);
  return button;
}

}  // namespace

PicListItemRenderer::PicListItemRenderer()
    : LoadImgDefaultListItemRenderer(AssetsManager::getInstance().getTexture("uiImg", "grussbg"), kPictureWidth,
                                     kPictureHeight) {
  drawsItsOwnTexts(*this, kWidth, kHeight);
}

PicListItemRenderer::~PicListItemRenderer() = default;

std::shared_ptr<PicSimpleVO> PicListItemRenderer::picture() const { return data().as<PicSimpleVO>(); }

std::string PicListItemRenderer::loadUrl() const {
  auto vo = picture();
  return vo ? vo->pic.value_or("") : std::string();
}

Value PicListItemRenderer::requestObj() const {
  auto vo = picture();
  return Value::object({{"albumid", vo ? vo->albumid : 0}, {"page", 1}, {"num", kReloadCount}});
}

void PicListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  box_ = std::make_shared<display::Scale9Image>(AssetsManager::getInstance().getTexture("uiImg", "box2img"), kBoxGrid);
  box_->setTouchable(false);
  addChild(box_);
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  band_ = std::make_shared<display::Quad>(kPictureWidth, kButtonHeight, display::rgb(0x000000));
  band_->setAlpha(kBandAlpha);
  band_->setTouchable(false);
  addChild(band_);
  titleLabel_ = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_CENTER_TITLE_TEXTFORMAT))
    titleLabel_->setTextFormat(*format);
  titleLabel_->setIsHTML(true);
  titleLabel_->setTouchable(false);
  addChild(titleLabel_);
  coverBtn_ = tileButton(kCoverLabel, "coverButton");
  coverBtn_->addEventListener(display::Event::TRIGGERED, this, &PicListItemRenderer::onCover);
  addChild(coverBtn_);
  deleteBtn_ = tileButton(kDeleteLabel, "deleteButton");
  deleteBtn_->addEventListener(display::Event::TRIGGERED, this, &PicListItemRenderer::onDelete);
  addChild(deleteBtn_);
}

void PicListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  if (!titleLabel_) return;
  auto vo = picture();
  showSafeSubject(*titleLabel_, vo ? vo->title.value_or("") : std::string(), kWidth - 2 * kPictureInset,
                  kHeight - kTitleTop);
  band_->setVisible(vo != nullptr);
  coverBtn_->setVisible(vo != nullptr);
  deleteBtn_->setVisible(vo != nullptr);
  addImg();
  placeChildren();
}

void PicListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void PicListItemRenderer::placeChildren() {
  if (!_img) return;
  box_->setWidth(kWidth);
  box_->setHeight(kHeight);
  _img->setPosition(kPictureInset, kPictureInset);
  _img->setWidth(kPictureWidth);
  _img->setHeight(kPictureHeight);
  titleLabel_->setWidth(kWidth - 2 * kPictureInset);
  titleLabel_->setPosition(kPictureInset, kTitleTop);
  const double half = kPictureWidth / 2;
  const double top = kPictureInset + kPictureHeight - kButtonHeight;
  band_->setPosition(kPictureInset, top);
  coverBtn_->setSize(half, kButtonHeight);
  coverBtn_->setPosition(kPictureInset, top);
  deleteBtn_->setSize(half, kButtonHeight);
  deleteBtn_->setPosition(kPictureInset + half, top);
}

void PicListItemRenderer::onCover(display::Event&) {
  auto vo = picture();
  if (!vo) return;
  MvcEventDispatcher::dispatch(std::make_shared<AlbumEvent>(
      AlbumEvent::SET_PIC_EVENT, Value::object({{"picid", vo->picid}, {"albumid", vo->albumid}})));
}

void PicListItemRenderer::onDelete(display::Event&) {
  auto vo = picture();
  if (!vo) return;
  // The question keeps the picture's own ids: the tile may show another picture by the time it is answered.
  const Value fields = Value::object({{"picid", vo->picid}, {"albumid", vo->albumid}, {"requestObj", requestObj()}});
  Alert::show("", kDeleteQuestion, Alert::Flags{std::string(Alert::OK), std::string(Alert::CANCEL)}, [fields] {
    MvcEventDispatcher::dispatch(std::make_shared<AlbumEvent>(AlbumEvent::DEL_PIC_EVENT, fields));
  });
}

}  // namespace app

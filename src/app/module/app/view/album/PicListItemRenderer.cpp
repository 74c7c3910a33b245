/*
 * Shows one picture of an album as a tile, with a band across the picture's lower edge that
 * carries a cover button and a delete button. The base class fills and lays out the tile through
 * the overrides here. Both buttons end in an AlbumEvent with the picture's and the album's ids:
 * the cover is set at once, while deleting first asks the user.
 */
#include "app/module/app/view/album/PicListItemRenderer.h"

#include <vector>

#include "app/event/AlbumEvent.h"
#include "app/expand/Alert.h"
#include "app/model/my/PicSimpleVO.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/display/Quad.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

PicListItemRenderer::PicListItemRenderer()
    : AlbumTileRenderer(AssetsManager::getInstance().getTexture("uiImg", "grussbg"), kHeight, kTitleTop,
                        kHeight - kTitleTop) {}

PicListItemRenderer::~PicListItemRenderer() = default;

std::shared_ptr<PicSimpleVO> PicListItemRenderer::picture() const { return data().as<PicSimpleVO>(); }

std::string PicListItemRenderer::loadUrl() const {
  auto vo = picture();
  return vo ? vo->pic.value_or("") : std::string();
}

// Asks for the first page of the picture's album; onDelete sends it along with the delete request.
// Without a picture the album id is 0.
Value PicListItemRenderer::requestObj() const {
  auto vo = picture();
  return Value::object({{"albumid", vo ? vo->albumid : 0}, {"page", 1}, {"num", kReloadCount}});
}

void PicListItemRenderer::initialize() {
  AlbumTileRenderer::initialize();
  // The band lies on the picture, under the title.
  band_ = std::make_shared<display::Quad>(kPictureWidth, kButtonHeight, display::rgb(0x000000));
  band_->setAlpha(kBandAlpha);
  band_->setTouchable(false);
  // Inserting the band at the title's index moves the title up by one, so the band comes between
  // the picture and the title.
  addChildAt(band_, getChildIndex(titleLabel().get()));
  coverBtn_ = tileButton(kCoverLabel, "coverButton");
  coverBtn_->addEventListener(display::Event::TRIGGERED, this, &PicListItemRenderer::onCover);
  addChild(coverBtn_);
  deleteBtn_ = tileButton(kDeleteLabel, "deleteButton");
  deleteBtn_->addEventListener(display::Event::TRIGGERED, this, &PicListItemRenderer::onDelete);
  addChild(deleteBtn_);
}

std::optional<std::string> PicListItemRenderer::titleText() const {
  auto vo = picture();
  // A picture without a title gives an empty string, not nullopt, so its band and buttons stay
  // visible.
  return vo ? std::optional(vo->title.value_or("")) : std::nullopt;
}

std::vector<std::shared_ptr<display::DisplayObject>> PicListItemRenderer::recordControls() const {
  return {band_, coverBtn_, deleteBtn_};
}

void PicListItemRenderer::placeChildren() {
  AlbumTileRenderer::placeChildren();
  if (!_img) return;
  const double half = kPictureWidth / 2;
  // The band ends at the picture's lower edge, 6 + 206 = 212. Each button takes half of the
  // picture's width, 139, so the delete button starts at 6 + 139 = 145.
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
  // The callback captures the fields and not the tile, so it does not need the tile to exist when
  // the answer comes.
  Alert::show("", kDeleteQuestion, Alert::Flags{std::string(Alert::OK), std::string(Alert::CANCEL)}, [fields] {
    MvcEventDispatcher::dispatch(std::make_shared<AlbumEvent>(AlbumEvent::DEL_PIC_EVENT, fields));
  });
}

}  // namespace app

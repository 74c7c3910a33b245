/*
 * Shows an album as a tile and turns taps on it into navigation or editing. The base class drives
 * the tile: it reads titleText and recordControls when data is committed and calls placeChildren
 * to lay it out. The three tap handlers read the album afresh from the tile's data, so a reused
 * tile acts on the record it holds at that moment. Each does nothing when there is no album.
 */
#include "app/module/app/view/album/PhotoListItemRenderer.h"

#include <vector>

#include "app/expand/BaseScreenNavigator.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/album/MyphotoScreen.h"
#include "app/module/app/screen/album/PhotoTabScreen.h"
#include "app/module/app/view/album/EditPhotoPanel.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

PhotoListItemRenderer::PhotoListItemRenderer() : AlbumTileRenderer(nullptr, kHeight, kTitleTop, kTitleHeight) {}

PhotoListItemRenderer::~PhotoListItemRenderer() = default;

std::shared_ptr<AlbumSimpleVO> PhotoListItemRenderer::album() const { return data().as<AlbumSimpleVO>(); }

std::string PhotoListItemRenderer::loadUrl() const {
  auto vo = album();
  return vo ? vo->pic.value_or("") : std::string();
}

// An album "Trip" with 12 pictures gives "Trip<font color='#ff6600' > <b>(12)</b></font>"; a
// missing name leaves just the count.
std::string PhotoListItemRenderer::titleOf(const AlbumSimpleVO& album) {
  std::string out = album.albumname.value_or("");
  out += "<font color='#ff6600' > <b>(";
  out += std::to_string(album.picnum);
  out += ")</b></font>";
  return out;
}

void PhotoListItemRenderer::initialize() {
  // The base goes first, so that the buttons added below lie above the picture and the title.
  AlbumTileRenderer::initialize();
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

std::optional<std::string> PhotoListItemRenderer::titleText() const {
  auto vo = album();
  return vo ? std::optional(titleOf(*vo)) : std::nullopt;
}

std::vector<std::shared_ptr<display::DisplayObject>> PhotoListItemRenderer::recordControls() const {
  return {uploadBtn_, editBtn_, pictureBtn_};
}

void PhotoListItemRenderer::placeChildren() {
  AlbumTileRenderer::placeChildren();
  // The base's own early return does not end this method, so the check is needed again before the
  // buttons are used.
  if (!_img) return;
  // The area ends at 215, above the two lower buttons, which start at 250, so the tap areas do not
  // overlap.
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
  // The screen is held weakly: once it is gone, lock() gives null and the tap is ignored.
  auto tab = AppModelLocator::getInstance().myphotoScreen.lock();
  if (!vo || !tab || !tab->navigator()) return;
  tab->navigator()->showScreenWithData(MyphotoScreen::PIC_LIST,
                                       Value::object({{"albumid", vo->albumid}, {"photoData", Value(vo)}}));
}

void PhotoListItemRenderer::onUpload(display::Event&) {
  auto frame = AppModelLocator::getInstance().photoTabScreen.lock();
  if (!album() || !frame) return;
  // The upload screen gets the tile's index in the list, not the album itself.
  frame->showUploadScreen(Value(index()));
}

void PhotoListItemRenderer::onEdit(display::Event&) {
  auto vo = album();
  if (!vo) return;
  AppModelLocator::getInstance().currentAlbum = vo;
  // The empty key makes the panel edit rather than create, and the single flag becomes its
  // button's label.
  EditPhotoPanel::show("", kEditTitle, 0, "", "", EditPhotoPanel::Flags{kEditButton}, nullptr, nullptr, "center",
                       Value(vo));
}

}  // namespace app

#include "app/module/app/mediator/album/PicListScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/AlbumEvent.h"
#include "app/expand/Alert.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/model/my/PicSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/album/MyphotoScreen.h"
#include "app/module/app/screen/album/PicListScreen.h"
#include "app/module/app/view/album/EditPhotoPanel.h"
#include "app/module/app/view/album/PhotoListItemRenderer.h"
#include "app/module/interactive/SafeSubject.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr double kTitleHeight = 60;
}

PicListScreenMediator::~PicListScreenMediator() = default;

std::shared_ptr<PicListScreen> PicListScreenMediator::view() const {
  return std::dynamic_pointer_cast<PicListScreen>(viewComponent());
}

void PicListScreenMediator::init(display::Event&) {
  auto screen = view();
  if (!screen || !screen->list()) return;
  stopListening();
  screen_ = screen;
  const auto& list = screen->list();
  album_ = screen->data().get("photoData").as<AlbumSimpleVO>();
  const std::int32_t albumid = album_ ? album_->albumid : screen->data().get("albumid").toInt32();
  if (albumid != screen->listedAlbum) {
    // Another album: its pictures start from their first page, without the last album's rows.
    screen->listedAlbum = albumid;
    list->pageProperty()->pageIndex = 1;
    list->setDataProvider(nullptr);
  }
  bindSetter([this](const Value& v) { setPictures(v); }, Data::getInstance().gameData, "albumPicVector");
  screen->editbtn()->addEventListener(display::Event::TRIGGERED, this, &PicListScreenMediator::onEdit);
  screen->deltaBtn()->addEventListener(display::Event::TRIGGERED, this, &PicListScreenMediator::onDelete);
  std::string title;
  if (album_) {
    title = album_->albumname.value_or("");
    title += "<font color='#ff6600' ><b>(";
    title += std::to_string(album_->picnum);
    title += ")</b></font>";
  }
  auto& label = *screen->photoListTitle();
  label.validate();
  showSafeSubject(label, title, label.width() > 0 ? label.width() : 400, kTitleHeight);
  list->pageProperty()->pageSize = kPageSize;
  list->setRequestObj(screen->data().isObject() ? screen->data() : Value::object());
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void PicListScreenMediator::request() {
  auto screen = screen_.lock();
  if (!screen) return;
  dispatch(std::make_shared<AlbumEvent>(AlbumEvent::LISTS_EVENT, screen->list()->pagePropertyObj()));
}

void PicListScreenMediator::setPictures(const Value& value) {
  auto screen = screen_.lock();
  if (!screen) return;
  auto pictures = TypedList<PicSimpleVO>::from(value);
  if (!pictures) {
    // The session ended (logout empties the store's lists): the next member finds neither this
    // member's pictures nor their album open, but the album list.
    clearForNextMember(*screen);
    return;
  }
  // Another album's pictures (a late reply, or the stored ones while offline) are not this album's.
  if (!pictures->empty() && pictures->front() && pictures->front()->albumid != screen->listedAlbum) return;
  const auto& list = screen->list();
  // A page that starts with a picture already shown is the album again from its start (the
  // reload after a delete): it replaces the rows instead of being added after them.
  if (!pictures->empty() && list->collection() && list->pageProperty()->pageIndex > 1) {
    const auto first = pictures->front()->picid;
    for (const auto& row : list->collection()->items())
      if (auto shown = row.as<PicSimpleVO>(); shown && shown->picid == first) {
        list->pageProperty()->pageIndex = 1;
        break;
      }
  }
  list->setDataProvider(collectionOf(pictures));
}

void PicListScreenMediator::clearForNextMember(PicListScreen& screen) {
  screen.list()->setDataProvider(nullptr);
  const auto uid = Data::getInstance().gameData->uid();
  if (uid && !uid->empty()) return;
  screen.listedAlbum = 0;
  screen.photoListTitle()->setText(std::string());
  if (auto tab = AppModelLocator::getInstance().myphotoScreen.lock()) tab->showAlbumList();
}

void PicListScreenMediator::onEdit(display::Event&) {
  if (!album_) return;
  AppModelLocator::getInstance().currentAlbum = album_;
  EditPhotoPanel::show("", kEditTitle, 0, "", "", EditPhotoPanel::Flags{kEditButton}, nullptr, nullptr, "center",
                       Value(album_));
}

void PicListScreenMediator::onDelete(display::Event&) {
  if (!album_) return;
  const std::int32_t albumid = album_->albumid;
  Alert::show("", kDeleteQuestion, Alert::Flags{std::string(Alert::OK), std::string(Alert::CANCEL)}, [albumid] {
    MvcEventDispatcher::dispatch(
        std::make_shared<AlbumEvent>(AlbumEvent::DELETE_ALBUM_EVENT, Value::object({{"albumid", albumid}})));
  });
}

void PicListScreenMediator::stopListening() {
  if (auto screen = screen_.lock()) {
    screen->editbtn()->removeEventListener(display::Event::TRIGGERED, this, &PicListScreenMediator::onEdit);
    screen->deltaBtn()->removeEventListener(display::Event::TRIGGERED, this, &PicListScreenMediator::onDelete);
    // The list is kept with its screen; its page source must not outlive this mediator.
    screen->list()->pageProperty()->requestNewPage = nullptr;
  }
  screen_.reset();
}

void PicListScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app

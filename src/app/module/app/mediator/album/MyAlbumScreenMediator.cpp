#include "app/module/app/mediator/album/MyAlbumScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/AlbumEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/module/app/screen/album/MyAlbumScreen.h"
#include "app/utils/TypedList.h"

namespace app {

MyAlbumScreenMediator::~MyAlbumScreenMediator() = default;

void MyAlbumScreenMediator::init(platform::display::Event&) {
  auto screen = std::dynamic_pointer_cast<MyAlbumScreen>(viewComponent());
  if (!screen || !screen->list()) return;
  stopListening();
  const auto& list = screen->list();
  list_ = list;
  // A store without albums (a session ended since) leaves none of the tiles of before on show.
  if (!Data::getInstance().gameData->albumVector()) list->setDataProvider(nullptr);
  bindSetter([this](const Value& v) { setAlbums(v); }, Data::getInstance().gameData, "albumVector");
  list->pageProperty()->requestNewPage = [this] { request(); };
  list->pageProperty()->pageSize = kPageSize;
  request();
}

void MyAlbumScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<AlbumEvent>(AlbumEvent::INDEX_EVENT, list->pagePropertyObj()));
}

void MyAlbumScreenMediator::setAlbums(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto albums = TypedList<AlbumSimpleVO>::from(value);
  list->setDataProvider(albums && !albums->empty() ? collectionOf(albums) : nullptr);
}

void MyAlbumScreenMediator::stopListening() {
  // The list is kept with its screen; its page source must not outlive this mediator.
  if (auto list = list_.lock()) list->pageProperty()->requestNewPage = nullptr;
  list_.reset();
}

void MyAlbumScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app

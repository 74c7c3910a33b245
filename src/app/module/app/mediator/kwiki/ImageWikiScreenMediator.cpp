/*
 * Feeds a screen's picture list from the game data store and opens the row a member picks. Each
 * arrival binds the "wikiImageList" property to setList and sends a request for a page; the answer
 * comes back through the store, not as a return value. The list asks for further pages through the
 * callback init installs, so request serves those as well as the first one. The list is held
 * weakly, so the handlers lock it first and do nothing once it is gone.
 */
#include "app/module/app/mediator/kwiki/ImageWikiScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/WikiEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/app/WikiImageListVO.h"
#include "app/module/app/screen/kwiki/ImageWikiScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

ImageWikiScreenMediator::~ImageWikiScreenMediator() = default;

void ImageWikiScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<ImageWikiScreen>(viewComponent());
  if (!screen || !screen->list()) return;
  // Comes before list_ is overwritten, because the former list can only be reached through list_
  // to take its listener and page callback off.
  stopListening();
  const auto& list = screen->list();
  list_ = list;
  // Bound before the request goes out, so that an answer finds its setter in place.
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, "wikiImageList");
  list->addEventListener(display::Event::CHANGE, this, &ImageWikiScreenMediator::onListChange);
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void ImageWikiScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<WikiEvent>(WikiEvent::IMAGE_EVENT, list->pagePropertyObj()));
}

void ImageWikiScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto entries = TypedList<WikiImageListVO>::from(value);
  // A value that yields no entries and an empty list both become a null provider, so the list sees
  // one form of "no rows".
  list->setDataProvider(entries && !entries->empty() ? collectionOf(entries) : nullptr);
}

void ImageWikiScreenMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  if (!list) return;
  // Replacing the rows clears the selection; only a row left selected opens.
  auto entry = list->selectedItem().as<WikiImageListVO>();
  if (!entry) return;
  UIManager::getInstance().showScreen(ScreenName::KWIKI_IMGVIEW_SCREEN, Value(entry));
}

void ImageWikiScreenMediator::stopListening() {
  // The list is kept with its screen; its page source must not outlive this mediator.
  if (auto list = list_.lock()) {
    list->removeEventListener(display::Event::CHANGE, this, &ImageWikiScreenMediator::onListChange);
    list->pageProperty()->requestNewPage = nullptr;
  }
  list_.reset();
}

void ImageWikiScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app

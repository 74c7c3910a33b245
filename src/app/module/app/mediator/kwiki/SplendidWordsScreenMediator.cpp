/*
 * Shows the featured entries as a paged list and opens a chosen one on the entry screen. init ties
 * the "wikiIndexList" property to setList and sends the first request; later ones come from the
 * list itself through its page callback. Rows thus travel from the event through the data store to
 * setList, and a selection travels from onListChange to the UI manager. list_ is weak and is set
 * only between init and stopListening, which makes the other methods idle outside that time.
 */
#include "app/module/app/mediator/kwiki/SplendidWordsScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/WikiEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/app/WikiListItemVO.h"
#include "app/module/app/screen/kwiki/SplendidWordsScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

SplendidWordsScreenMediator::~SplendidWordsScreenMediator() = default;

void SplendidWordsScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<SplendidWordsScreen>(viewComponent());
  if (!screen || !screen->list()) return;
  // A repeated arrival first detaches from the list of the former one, while list_ still points to
  // it.
  stopListening();
  const auto& list = screen->list();
  list_ = list;
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, "wikiIndexList");
  list->addEventListener(display::Event::CHANGE, this, &SplendidWordsScreenMediator::onListChange);
  // The callback holds a bare this, which is why stopListening has to clear it.
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void SplendidWordsScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  // The paging values come from the list, so this mediator keeps no page number of its own.
  dispatch(std::make_shared<WikiEvent>(WikiEvent::INDEX_EVENT, list->pagePropertyObj()));
}

void SplendidWordsScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto entries = TypedList<WikiListItemVO>::from(value);
  // An empty page is passed on as null, just like a value that holds no entries.
  list->setDataProvider(entries && !entries->empty() ? collectionOf(entries) : nullptr);
}

void SplendidWordsScreenMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  if (!list) return;
  // Replacing the rows clears the selection; only a row left selected opens.
  auto entry = list->selectedItem().as<WikiListItemVO>();
  if (!entry) return;
  UIManager::getInstance().showScreen(ScreenName::KWIKI_DOC_SCREEN, Value(entry));
}

void SplendidWordsScreenMediator::stopListening() {
  // The list is kept with its screen; its page source must not outlive this mediator.
  if (auto list = list_.lock()) {
    list->removeEventListener(display::Event::CHANGE, this, &SplendidWordsScreenMediator::onListChange);
    list->pageProperty()->requestNewPage = nullptr;
  }
  // Also done when the list is already gone. From here on request and setList return at once until
  // init sets a list again.
  list_.reset();
}

void SplendidWordsScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app

/*
 * Turns the screen's data into either a search or a category listing and feeds the pages to the
 * list. init settles the mode in search_ and the query in the list, then request sends the list's
 * page properties under the matching event. Results come back through the bound setList. The list
 * calls request again through requestNewPage, and list_ marks the list that is currently attached.
 */
#include "app/module/app/mediator/kwiki/ClassifyWikiListScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/WikiEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/TopHeader.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/app/KwikiCategorySimpleVO.h"
#include "app/model/app/KwikiListSimpleVO.h"
#include "app/module/app/screen/kwiki/ClassifyWikiListScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

ClassifyWikiListScreenMediator::~ClassifyWikiListScreenMediator() = default;

void ClassifyWikiListScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<ClassifyWikiListScreen>(viewComponent());
  if (!screen || !screen->list()) return;
  // Runs before the data check, so an arrival without data ends with list_ empty, and request and
  // setList then do nothing.
  stopListening();
  const Value data = screen->data();
  if (data.isNullish()) return;
  const auto& list = screen->list();
  list_ = list;
  // A fresh query: neither the rows nor the key of the previous one stay.
  list->pageProperty()->pageIndex = 1;
  list->setDataProvider(nullptr);
  Value query = Value::object();
  std::string title;
  // The presence of the key decides, not its value: {keyWords: "oil"} searches for "oil", and a
  // null keyWords searches for an empty text.
  search_ = data.isObject() && data.has("keyWords");
  if (search_) {
    const Value words = data.get("keyWords");
    title = words.isNullish() ? std::string() : words.toString();
    query.set("searchtext", Value(title));
  } else if (auto category = data.as<KwikiCategorySimpleVO>()) {
    title = category->name.value_or("");
    // Data that is neither a search nor a category leaves the query empty and the title blank, and
    // still goes out as a listing.
    query.set("cid", Value(category->cid));
  }
  list->setRequestObj(query);
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, "kwikiCategoryListVector");
  if (screen->topHeader()) screen->topHeader()->setTitle(title);
  // Captures this, so stopListening must clear it before the mediator goes away.
  list->pageProperty()->requestNewPage = [this] { request(); };
  list->addEventListener(display::Event::CHANGE, this, &ClassifyWikiListScreenMediator::onListChange);
  // Comes last, when query, page number and setter are all in place for the first page.
  request();
}

void ClassifyWikiListScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  // Later pages use the same choice of event, since search_ keeps its value until the next init
  // with data.
  dispatch(std::make_shared<WikiEvent>(search_ ? WikiEvent::SEARCH_EVENT : WikiEvent::LISTS_EVENT,
                                       list->pagePropertyObj()));
}

void ClassifyWikiListScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto entries = TypedList<KwikiListSimpleVO>::from(value);
  list->setDataProvider(entries && !entries->empty() ? collectionOf(entries) : nullptr);
}

void ClassifyWikiListScreenMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  if (!list) return;
  auto entry = list->selectedItem().as<KwikiListSimpleVO>();
  // A change without a selected entry, as when the selection is cleared, opens nothing.
  if (!entry) return;
  UIManager::getInstance().showScreen(ScreenName::KWIKI_DOC_SCREEN, Value(entry));
}

void ClassifyWikiListScreenMediator::stopListening() {
  if (auto list = list_.lock()) {
    list->removeEventListener(display::Event::CHANGE, this, &ClassifyWikiListScreenMediator::onListChange);
    // The list may live on after this mediator; without this line its next page request would call
    // into a dead object.
    list->pageProperty()->requestNewPage = nullptr;
  }
  list_.reset();
}

void ClassifyWikiListScreenMediator::destroy() {
  // Detaches the list before the base class tears down.
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/event/WikiEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/mvc/BaseMediator.h"
#include "app/utils/TypedList.h"

namespace app {

// On each arrival of an encyclopedia tab of paged entries (`Screen`, rows of `VO`): binds
// its page in the data store, asks for the list's current page with `event` and listens to
// the rows; a chosen entry is shown on `target` with the entry as its data. A missing or
// empty page is handed on as no data (the first page empties the list, a later one steps
// the page counter back).
template <class Screen, class VO>
class WikiPageMediator : public BaseMediator {
 public:
  struct Page {
    std::string_view event;
    const char* property;
    std::string_view target;
  };

  explicit WikiPageMediator(Page page) : page_(page) {}
  ~WikiPageMediator() override = default;

  void init(platform::display::Event&) override {
    auto screen = std::dynamic_pointer_cast<Screen>(viewComponent());
    if (!screen || !screen->list()) return;
    stopListening();
    const auto& list = screen->list();
    list_ = list;
    bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, page_.property);
    list->addEventListener(platform::display::Event::CHANGE, this, &WikiPageMediator::onListChange);
    list->pageProperty()->requestNewPage = [this] { request(); };
    request();
  }

  void destroy() override {
    stopListening();
    BaseMediator::destroy();
  }

  void setList(const Value& value) {
    auto list = list_.lock();
    if (!list) return;
    auto entries = TypedList<VO>::from(value);
    list->setDataProvider(entries && !entries->empty() ? collectionOf(entries) : nullptr);
  }

 private:
  void request() {
    if (auto list = list_.lock()) dispatch(std::make_shared<WikiEvent>(page_.event, list->pagePropertyObj()));
  }

  void onListChange(platform::display::Event&) {
    auto list = list_.lock();
    if (!list) return;
    // Replacing the rows clears the selection; only a row left selected opens.
    auto entry = list->selectedItem().template as<VO>();
    if (entry) UIManager::getInstance().showScreen(page_.target, Value(entry));
  }

  void stopListening() {
    // The list is kept with its screen; its page source must not outlive this mediator.
    if (auto list = list_.lock()) {
      list->removeEventListener(platform::display::Event::CHANGE, this, &WikiPageMediator::onListChange);
      list->pageProperty()->requestNewPage = nullptr;
    }
    list_.reset();
  }

  Page page_;
  std::weak_ptr<BaseList> list_;
};

}  // namespace app

#include "app/module/my/MyConcernTabPageMediator.h"

#include "app/core/Data.h"
#include "app/event/GameEvent.h"
#include "app/expand/Alert.h"
#include "app/expand/BaseList.h"
#include "app/model/GameData.h"
#include "app/module/my/MyConcernScreen.h"
#include "app/module/my/MyConcernTabPage.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"
#include "platform/controls/ListCollection.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;

MyConcernTabPageMediator::MyConcernTabPageMediator()
    : handOverTimer_(*platform::runtime::Runtime::current().scheduler) {}

MyConcernTabPageMediator::~MyConcernTabPageMediator() = default;

std::shared_ptr<MyConcernTabPage> MyConcernTabPageMediator::page() const {
  return std::dynamic_pointer_cast<MyConcernTabPage>(viewComponent());
}

void MyConcernTabPageMediator::init(display::Event&) {
  auto view = page();
  auto* frame = view ? view->frame() : nullptr;
  if (!view || !view->list() || !frame) return;
  listen(false);
  list_ = view->list();
  okBtn_ = frame->okBtn();
  editBtn_ = frame->editBtn();
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, std::string(property()));
  frame->setEditing(false);
  view->setBarVisible(false);
  view->initList();
  listen(true);
  view->list()->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void MyConcernTabPageMediator::request() {
  if (auto list = list_.lock()) dispatch(pageEvent(list->pagePropertyObj()));
}

void MyConcernTabPageMediator::setList(const Value& value) {
  auto list = list_.lock();
  auto view = page();
  if (!list || !view) return;
  handOverTimer_.cancel();
  // A first page, or what remains after a removal, is a new list: the old ticks go.
  if (list->pageProperty()->pageIndex <= 1) view->clearTicks();
  // An empty list goes at once: the list shows its no-record label or steps its page back.
  auto rows = rowsOf(value);
  if (rows->isEmpty() || handOverMs() <= 0) {
    list->setDataProvider(rows);
    return;
  }
  handOverTimer_.replace(handOverMs(), [this, rows] {
    if (auto l = list_.lock()) l->setDataProvider(rows);
  });
}

void MyConcernTabPageMediator::remove(const std::string& ids) {
  auto list = list_.lock();
  if (ids.empty() || !list) return;
  // The reply lists what remains from the start: it replaces the rows, whatever page they reached.
  list->pageProperty()->pageIndex = 1;
  MvcEventDispatcher::dispatch(removeEvent(Value::object({{std::string(removeField()), ids}})));
}

void MyConcernTabPageMediator::listen(bool on) {
  if (on == listening_) return;
  auto ok = okBtn_.lock();
  auto edit = editBtn_.lock();
  auto list = list_.lock();
  auto view = page();
  if (on) {
    if (ok) ok->addEventListener(display::Event::TRIGGERED, this, &MyConcernTabPageMediator::onModeTriggered);
    if (edit) edit->addEventListener(display::Event::TRIGGERED, this, &MyConcernTabPageMediator::onModeTriggered);
    if (list) list->addEventListener(display::Event::CHANGE, this, &MyConcernTabPageMediator::onListChange);
    if (view) {
      view->deleteBtn()->addEventListener(display::Event::TRIGGERED, this, &MyConcernTabPageMediator::onDeleteTriggered);
      view->clearBtn()->addEventListener(display::Event::TRIGGERED, this, &MyConcernTabPageMediator::onClearTriggered);
    }
  } else {
    if (ok) ok->removeEventListener(display::Event::TRIGGERED, this, &MyConcernTabPageMediator::onModeTriggered);
    if (edit) edit->removeEventListener(display::Event::TRIGGERED, this, &MyConcernTabPageMediator::onModeTriggered);
    if (list) list->removeEventListener(display::Event::CHANGE, this, &MyConcernTabPageMediator::onListChange);
    if (view) {
      view->deleteBtn()->removeEventListener(display::Event::TRIGGERED, this,
                                             &MyConcernTabPageMediator::onDeleteTriggered);
      view->clearBtn()->removeEventListener(display::Event::TRIGGERED, this, &MyConcernTabPageMediator::onClearTriggered);
    }
    // The list is kept with its page; its page source must not outlive this mediator.
    if (list) list->pageProperty()->requestNewPage = nullptr;
  }
  listening_ = on;
}

void MyConcernTabPageMediator::onModeTriggered(display::Event&) {
  auto view = page();
  auto* frame = view ? view->frame() : nullptr;
  if (!frame) return;
  frame->setEditing(!frame->editing());
  view->initList();
  view->setBarVisible(frame->editing());
}

void MyConcernTabPageMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  auto view = page();
  if (!list || !view) return;
  const Value record = list->selectedItem();
  if (record.isNullish()) return;
  if (view->editing()) {
    // In edit mode a tap opens nothing; the selection goes, so that the row opens later.
    list->clearSelection();
    return;
  }
  open(record);
}

void MyConcernTabPageMediator::onDeleteTriggered(display::Event&) {
  if (auto view = page()) remove(view->tickedIds());
}

void MyConcernTabPageMediator::onClearTriggered(display::Event&) {
  std::weak_ptr<MyConcernTabPage> weakPage = page();
  Alert::show(kClearText, kClearTitle, std::nullopt, platform::base::guard(lifetime(), [this, weakPage] {
                // Every record the page's own list holds: the store's list may be another list's by now.
                if (auto view = weakPage.lock()) remove(view->allIds());
              }));
}

void MyConcernTabPageMediator::destroy() {
  handOverTimer_.cancel();
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app

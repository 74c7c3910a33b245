/*
 * Feeds the list of one history page with orders and opens the detail panel for a selected one.
 * init binds the shared order data to setList and gives the list a page source that dispatches
 * HISTORYORDER_EVENT with the list's own paging object, so orders come in through the binding and
 * not as a return value. The list is held weakly, and the later steps look it up again before they
 * use it.
 */
#include "app/module/my/historyorder/HistoryOrderDetailsScreenMediator.h"

#include "app/core/Data.h"
#include "app/enum/ScreenName.h"
#include "app/event/FlowEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/HistoryorderVO.h"
#include "app/module/my/historyorder/HistoryOderInforPanel.h"
#include "app/module/my/historyorder/HistoryOrderDetailsScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kOrderList = "historyorderList";
constexpr const char* kPanelTitle = "订单详情";
}  // namespace

HistoryOrderDetailsScreenMediator::~HistoryOrderDetailsScreenMediator() = default;

void HistoryOrderDetailsScreenMediator::init(display::Event&) {
  auto page = std::dynamic_pointer_cast<HistoryOrderDetailsScreen>(viewComponent());
  if (!page || !page->list()) return;
  const auto& list = page->list();
  list_ = list;
  // list_ is set before this binding because setList does nothing without it, and the binding
  // stands before the first request so that its answer finds a setter.
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, kOrderList);
  list->setRequestObj(page->screenID() == ScreenName::MONTH_ORDER_SCREEN ? Value::object({{"time", "last"}})
                                                                         : Value::object());
  // The page keeps its list between visits, so an index left by earlier paging goes back to the
  // first page before the request.
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void HistoryOrderDetailsScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<FlowEvent>(FlowEvent::HISTORYORDER_EVENT, list->pagePropertyObj()));
}

void HistoryOrderDetailsScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto orders = TypedList<HistoryorderVO>::from(value);
  if (!orders) return;
  list->setDataProvider(collectionOf(orders));
  // setList runs again for later data, and the flag keeps the list at one listener. It is added
  // after the rows are set, so a CHANGE raised by the first filling does not reach the handler.
  if (!listening_) {
    listening_ = true;
    list->addEventListener(display::Event::CHANGE, this, &HistoryOrderDetailsScreenMediator::onListChange);
  }
}

void HistoryOrderDetailsScreenMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  if (!list) return;
  // Replacing the rows clears the selection; only a row left selected opens the panel.
  auto order = list->selectedItem().as<HistoryorderVO>();
  if (!order) return;
  HistoryOderInforPanel::show("", kPanelTitle, 0, "", "", std::nullopt, nullptr, nullptr, "", order);
}

void HistoryOrderDetailsScreenMediator::stopListening() {
  if (!listening_) return;
  listening_ = false;
  if (auto list = list_.lock())
    list->removeEventListener(display::Event::CHANGE, this, &HistoryOrderDetailsScreenMediator::onListChange);
}

void HistoryOrderDetailsScreenMediator::destroy() {
  // This step and the next reach the list through list_, so both come before its reset.
  stopListening();
  // The list is kept with its page; its page source must not outlive this mediator.
  if (auto list = list_.lock()) list->pageProperty()->requestNewPage = nullptr;
  list_.reset();
  BaseMediator::destroy();
}

}  // namespace app

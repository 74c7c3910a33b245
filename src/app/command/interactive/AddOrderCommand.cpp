#include "app/command/interactive/AddOrderCommand.h"

#include "app/model/HistoryorderVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

namespace {

// The order a reply holds: its `array` as one order object, or a list whose first element
// is one; an order counts only with its number, so an empty or broken reply holds none.
std::shared_ptr<HistoryorderVO> orderOf(const Value& data) {
  Value record = data.get("array");
  if (record.isArray()) record = record.at(0);
  if (!record.isObject()) return nullptr;
  auto order = MyObjectTranslator::objectToInstance<HistoryorderVO>(record);
  if (!order->order_sn || order->order_sn->empty()) return nullptr;
  return order;
}

}  // namespace

void AddOrderCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void AddOrderCommand::result(bool isSuccessful, const Value& data) {
  // An error reply is the service layer's to show; the request's endList has ended it.
  if (!isSuccessful || !event) return;
  const Value callback = event->data().get("callback");
  if (!callback.isFunction()) return;
  auto order = orderOf(data);
  const Value args[] = {order ? Value(order) : Value::null()};
  callback.call(args);
}

}  // namespace app

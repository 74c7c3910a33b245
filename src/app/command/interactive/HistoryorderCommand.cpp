/*
 * Requests a page of orders with the event's data and hands the reply's records to the data store.
 */
#include "app/command/interactive/HistoryorderCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/HistoryorderVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void HistoryorderCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void HistoryorderCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // The setter gets this page's records alone; nothing here joins them to a page fetched earlier.
  Data::getInstance().gameData->setHistoryorderList(
      MyObjectTranslator::recordsWithoutNulls<HistoryorderVO>(data.get("array")));
}

}  // namespace app

/*
 * Sends the event's data as the request and hands the reply's `array` value to the shared game
 * data without converting it to typed records.
 */
#include "app/command/general/HotLineCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void HotLineCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void HotLineCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  Data::getInstance().gameData->setHotLineImageArr(data.get("array"));
}

}  // namespace app

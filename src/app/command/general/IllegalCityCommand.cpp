/*
 * Requests the lookup's region lists and stores both from one reply, unconverted.
 */
#include "app/command/general/IllegalCityCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void IllegalCityCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void IllegalCityCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  auto& store = *Data::getInstance().gameData;
  // Neither key is tested first, so each successful reply calls both setters, even when it lacks
  // one of the lists.
  store.setIllegalProvice(data.get("provice"));
  store.setIllegalCity(data.get("city"));
}

}  // namespace app

/*
 * Requests a car's service orders for a period and sets the reply's records in GameData.
 */
#include "app/command/app/icar/CarServiceCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/CarServiceVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void CarServiceCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarServiceCommand::result(bool isSuccessful, const Value& data) {
  // After a failure this command leaves the orders of the earlier request in place, even if they
  // belong to another car or period.
  if (!isSuccessful) return;
  Data::getInstance().gameData->setCarServiceVector(
      MyObjectTranslator::recordsWithoutNulls<CarServiceVO>(data.get("array")));
}

}  // namespace app

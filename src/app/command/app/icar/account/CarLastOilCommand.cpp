/*
 * Requests a car's last refuelling and sets the record built from the reply in GameData.
 */
#include "app/command/app/icar/account/CarLastOilCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/CarLastOilVO.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void CarLastOilCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarLastOilCommand::result(bool isSuccessful, const Value& data) {
  // After a failure carOil keeps the earlier record, which may belong to another car.
  if (!isSuccessful) return;
  Data::getInstance().gameData->setCarOil(CarLastOilVO::getInstanceByObject(data.get("array")));
}

}  // namespace app

/*
 * Requests a car's figures and sets the record built from a successful reply in GameData.
 */
#include "app/command/app/icar/CarInfoCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/CarInfoVO.h"
#include "app/net/Service.h"
#include "app/utils/Log.h"

namespace app {

using platform::runtime::Value;

void CarInfoCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarInfoCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Despite its name, `array` has to hold a single object here, not a list.
  const Value figures = data.get("array");
  // A record made of nothing would show zeros the server never sent.
  if (!figures.isObject()) {
    // Only a success without figures gets this far; failed requests have already left without a
    // log entry.
    Log::print("CarInfoCommand", "car/info answered without its figures");
    return;
  }
  Data::getInstance().gameData->setCarInfo(CarInfoVO::getInstanceByObject(figures));
}

}  // namespace app

/*
 * Requests a car's cost totals and sets the record built from a successful reply in GameData.
 */
#include "app/command/app/icar/account/CarFeeCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/FeeSimpleVO.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void CarFeeCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarFeeCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // `array` goes to the builder as one record, not through the list translator.
  Data::getInstance().gameData->setCarFee(FeeSimpleVO::getInstanceByObject(data.get("array")));
}

}  // namespace app

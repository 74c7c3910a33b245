/*
 * Requests the stations that match the event's data and stores each successful reply's list.
 */
#include "app/command/general/GetServiceStationCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/general/ServiceStationSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void GetServiceStationCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void GetServiceStationCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // A successful reply without a list is stored as well, which removes the stations of an earlier
  // choice; a failed request leaves them in place.
  Data::getInstance().gameData->setServiceStationVector(
      MyObjectTranslator::getVectorByArrayWithClass<ServiceStationSimpleVO>(data.get("array")));
}

}  // namespace app

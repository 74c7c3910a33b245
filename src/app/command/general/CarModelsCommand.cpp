/*
 * Requests the models for the event's series and stores each successful reply's list.
 */
#include "app/command/general/CarModelsCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/general/ModelVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void CarModelsCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarModelsCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // The whole list is replaced and the series is not stored with it, so the last reply to arrive
  // decides what the list holds.
  Data::getInstance().gameData->setModelsVector(MyObjectTranslator::getVectorByArrayWithClass<ModelVO>(data.get("array")));
}

}  // namespace app

/*
 * Requests service stations and replaces the stored list with typed records built from the reply's
 * `array`.
 */
#include "app/command/general/SearchServiceStationCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/ServeStationSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void SearchServiceStationCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void SearchServiceStationCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // The setter runs on each success, even without `array`, so a page with no stations replaces the
  // previous one instead of leaving it on show.
  Data::getInstance().gameData->setServeStationVector(
      MyObjectTranslator::getVectorByArrayWithClass<ServeStationSimpleVO>(data.get("array")));
}

}  // namespace app

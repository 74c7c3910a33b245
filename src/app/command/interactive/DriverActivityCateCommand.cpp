/*
 * Asks the server for activity categories with the event's data, or with an empty Value when no
 * event is set, and stores the reply's `array` as HotCartVO records.
 */
#include "app/command/interactive/DriverActivityCateCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void DriverActivityCateCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void DriverActivityCateCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without categories leaves what the page shows.
  if (!isSuccessful || !data.has("array")) return;
  // The request is noted before the vector is set, so it is on record by the time the new
  // categories are in place.
  Data::getInstance().noteAnswer("communityHotCateVector", event ? event->data() : platform::runtime::Value());
  Data::getInstance().gameData->setCommunityHotCateVector(
      MyObjectTranslator::recordsWithoutNulls<HotCartVO>(data.get("array")));
}

}  // namespace app

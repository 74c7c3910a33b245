#include "app/command/interactive/DriverActivityCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverActivityVO.h"
#include "app/net/Service.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/MyObjectTranslator.h"
#include "app/utils/Singleton.h"

namespace app {

using platform::runtime::Value;

namespace {
// The request object of the latest listing, kept with the app's single instances.
struct LatestListing {
  Value request;
};
}  // namespace

void DriverActivityCommand::requestAgain() {
  const Value request = Singleton<LatestListing>::get().request;
  if (request.isUndefined()) return;
  // The very object: its asker and its list's page state come along, as when the page asked.
  MvcEventDispatcher::dispatch(std::make_shared<CommunityEvent>(CommunityEvent::DRIVER_ACTIVITY_INDEX_EVENT, request));
}

void DriverActivityCommand::execute() {
  const Value data = event && event->data().isObject() ? event->data() : Value::object();
  Singleton<LatestListing>::get().request = data;
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), data);
}

void DriverActivityCommand::result(bool isSuccessful, const Value& data) {
  // A failure leaves the list as it is; the server client has told the member.
  if (!isSuccessful) return;
  Data::getInstance().noteAnswer("driverActiveVector", event ? event->data() : Value());
  // A reply without activities is an empty list, not a kept one.
  Data::getInstance().gameData->setDriverActiveVector(
      MyObjectTranslator::recordsWithoutNulls<DriverActivityVO>(data.get("array")));
}

}  // namespace app

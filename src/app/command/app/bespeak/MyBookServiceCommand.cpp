/*
 * Requests one kind of bookings and stores the reply only if the other kind has not been asked for
 * since. Subclasses supply the action, and the latest one is shared by both kinds through a
 * Singleton.
 */
#include "app/command/app/bespeak/MyBookServiceCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/MyBookServiceVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"
#include "app/utils/Singleton.h"

namespace app {

using platform::runtime::Value;

namespace {

struct LatestBookings {
  std::string action;
};

}  // namespace

const std::string& MyBookingsCommand::latestAction() { return Singleton<LatestBookings>::get().action; }

void MyBookingsCommand::execute() {
  // Set before the send, so that the reply finds its own action here however early it comes.
  Singleton<LatestBookings>::get().action = std::string(action());
  Service::send(action(), std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void MyBookingsCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful || !data.has("array")) return;
  // Maintenance asked first and test drives second: the late maintenance reply no longer matches
  // and is dropped.
  if (latestAction() != action()) return;
  Data::getInstance().gameData->setMaintainAppointmentVector(
      MyObjectTranslator::recordsWithoutNulls<MyBookServiceVO>(data.get("array")));
}

}  // namespace app

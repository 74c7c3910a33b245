/*
 * Requests a verification picture and stores the reply's `array` as one typed object.
 */
#include "app/command/general/VerificationCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/general/VerificationVO.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void VerificationCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void VerificationCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // A success without `array` leaves the current verification in place, so no object is built from
  // a missing value.
  if (!data.has("array")) return;
  Data::getInstance().gameData->setVerification(VerificationVO::getInstanceByObject(data.get("array")));
}

}  // namespace app

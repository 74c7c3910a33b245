/*
 * Sends the new car, then on the reply runs the caller's callback, shows the notice and fills in
 * the member's car body number if it is missing.
 */
#include "app/command/app/icar/CarAddCommand.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

namespace {
constexpr const char* kAddedNotice = "添加成功";
}

void CarAddCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarAddCommand::result(bool isSuccessful, const Value& data) {
  const Value callback = event ? event->data().get("callback") : Value();
  // Runs before the success check so that a failure reaches the caller too; it gets no argument
  // that tells the two apart.
  if (callback.isFunction()) callback.call();
  if (!isSuccessful) return;
  BottomTip::show(kAddedNotice);
  auto role = Data::getInstance().gameData->roleVO();
  // The answer lists the added car first, as every other car answer gives its records in `array`.
  const Value first = data.get("array").at(0);
  // An unset carvin counts as empty and may be filled; one that already has text is kept.
  if (!role || role->carvin.value_or("") != "" || !first.isObject()) return;
  const Value vin = first.get("carbodynum");
  if (vin.isString() && !vin.asString().empty()) role->carvin = vin.asString();
}

}  // namespace app

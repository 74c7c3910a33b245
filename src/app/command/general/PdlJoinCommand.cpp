/*
 * Requests the two texts of the join form and stores them as a pair.
 */
#include "app/command/general/PdlJoinCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void PdlJoinCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void PdlJoinCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Only the introduction is tested: a reply with `applysm` alone changes nothing, while one with
  // `applyintro` alone still calls both setters.
  if (!data.has("applyintro")) return;
  auto& store = *Data::getInstance().gameData;
  store.setApplyintro(data.get("applyintro"));
  store.setApplysm(data.get("applysm"));
}

}  // namespace app

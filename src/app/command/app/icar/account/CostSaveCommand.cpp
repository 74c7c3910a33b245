#include "app/command/app/icar/account/CostSaveCommand.h"

#include <set>

#include "app/expand/BottomTip.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/MyAccountListScreen.h"
#include "app/net/Service.h"
#include "app/utils/Singleton.h"

namespace app {

using platform::runtime::Value;

namespace {
// The saves on their way, by event type; held with the app's services, so a run that
// ends with a save out starts the next without it.
struct PendingSaves {
  std::set<std::string, std::less<>> types;
};
std::set<std::string, std::less<>>& pendingSaves() { return Singleton<PendingSaves>::get().types; }
}  // namespace

bool CostSaveCommand::isPending(std::string_view eventType) { return pendingSaves().contains(eventType); }

void CostSaveCommand::setPending(const std::string& eventType, bool pending) {
  if (pending)
    pendingSaves().insert(eventType);
  else
    pendingSaves().erase(eventType);
}

void CostSaveCommand::execute() {
  Value data = event ? event->data() : Value();
  if (!data.isObject()) data = Value::object();
  const std::string type = event ? event->type() : std::string();
  setPending(type, true);
  // Every way a request fails (an error reply, a reply that is no JSON, a lost
  // network) ends its list callback; it stays on the device and frees the save.
  data.set("endList", Value::function([type](std::span<const Value>) {
             setPending(type, false);
             return Value();
           }));
  Service::send(action(), std::static_pointer_cast<IServiceCommand>(shared_from_this()), data);
}

void CostSaveCommand::result(bool isSuccessful, const Value& data) {
  if (event) setPending(event->type(), false);
  if (!isSuccessful) return;
  if (data.has("return")) BottomTip::show(data.get("return").toString());
  if (auto tab = AppModelLocator::getInstance().myAccountListScreen.lock()) tab->showScreen();
}

}  // namespace app

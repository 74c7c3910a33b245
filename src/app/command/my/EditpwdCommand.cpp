#include "app/command/my/EditpwdCommand.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/module/my/LoginPanel.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void EditpwdCommand::execute() {
  const Value data = event ? event->data() : Value();
  back_ = data.get("back");
  const Value fields = data.get("data");
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                fields.isObject() ? fields : Value::object());
}

void EditpwdCommand::result(bool isSuccessful, const Value& data) {
  // A refusal was shown by the reply handling; the panel stays with what was typed.
  if (!isSuccessful) return;
  if (const Value said = data.get("return"); !said.isNullish()) BottomTip::show(said.toString());
  if (data.has("passkey") && data.has("uid")) {
    auto& store = Data::getInstance().gameData;
    store->setPassKey(data.get("passkey"));
    store->setUid(data.get("uid"));
    store->setRoleVO(RoleVO::getInstanceByObject(data));
  }
  // The top pop-up layer holds one panel: the password panel goes before the login panel comes.
  if (back_.isFunction()) back_.call();
  back_ = Value();
  LoginPanel::show();
}

}  // namespace app

/*
 * Requests the static tables, stores them when the reply has them, then runs two follow-up steps
 * that do not depend on their presence.
 */
#include "app/command/general/KStaticCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/MyModelLocator.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void KStaticCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void KStaticCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  if (data.has("array")) Data::getInstance().gameData->setKStaticVO(KStaticVO::getInstanceByObject(data.get("array")));
  // The returned reference is dropped because the call is made only to create the locator, after
  // the tables are stored and before login() runs.
  GeneralModelLocator::getInstance();
  MyModelLocator::getInstance().login();
}

}  // namespace app

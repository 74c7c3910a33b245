/*
 * Requests a page of parts and replaces the stored page when the reply succeeds and carries a
 * list.
 */
#include "app/command/app/part/PartSearchCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/PartInfoVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void PartSearchCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void PartSearchCommand::result(bool isSuccessful, const Value& data) {
  // Both cases leave the page stored earlier in place, so old results stay when a new search fails
  // or answers without a list.
  if (!isSuccessful || !data.has("array")) return;
  Data::getInstance().gameData->setPartSearchVector(
      MyObjectTranslator::getVectorByArrayWithClass<PartInfoVO>(data.get("array")));
}

}  // namespace app

/*
 * Fetches consignee addresses with the event's data and stores them as ShopFlowVO records.
 */
#include "app/command/interactive/MyFlowConsigneeCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/ShopFlowVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void MyFlowConsigneeCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void MyFlowConsigneeCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Uses getVectorByArrayWithClass, not recordsWithoutNulls as the sibling commands do, so null
  // entries need not be treated alike.
  Data::getInstance().gameData->setMyFlowVector(MyObjectTranslator::getVectorByArrayWithClass<ShopFlowVO>(data.get("array")));
}

}  // namespace app

/*
 * Requests one page of a car's cost entries and sets its records in GameData.
 */
#include "app/command/app/icar/account/CarFeelistCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/FeeListVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void CarFeelistCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarFeelistCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Pages are not joined here: the reply for page 2 is set without the entries of page 1.
  Data::getInstance().gameData->setCarFeeList(MyObjectTranslator::recordsWithoutNulls<FeeListVO>(data.get("array")));
}

}  // namespace app

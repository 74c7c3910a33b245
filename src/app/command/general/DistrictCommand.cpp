/*
 * Requests one level of districts and stores each successful reply's list.
 */
#include "app/command/general/DistrictCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void DistrictCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void DistrictCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Replies for different levels land in the same vector, each replacing the one before, and the
  // level is not recorded here; a reader has to know which it asked for.
  Data::getInstance().gameData->setDistrictVector(MyObjectTranslator::getVectorByArrayWithClass<DistrictVO>(data.get("array")));
}

}  // namespace app

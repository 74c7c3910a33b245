/*
 * Requests dealers and turns the reply's `array` into typed records that replace the stored list.
 */
#include "app/command/general/SearchDealerCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/ServeDealerSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void SearchDealerCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void SearchDealerCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // There is deliberately no early return for a missing `array`: the setter has to run on each
  // success, or an earlier search's dealers would stay.
  Data::getInstance().gameData->setServeDealerVector(
      MyObjectTranslator::getVectorByArrayWithClass<ServeDealerSimpleVO>(data.get("array")));
}

}  // namespace app

/*
 * Requests a product with the event's data and turns the reply into a single MallProductDetailVO.
 */
#include "app/command/interactive/MallDetailCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallProductDetailVO.h"
#include "app/utils/MyObjectTranslator.h"
#include "app/net/Service.h"

namespace app {

void MallDetailCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MallDetailCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // Success is the only test: a reply lacking `array` still replaces the stored product, so the
  // previous one does not linger.
  if (!isSuccessful) return;
  Data::getInstance().gameData->setMallProductDetailVO(
      MyObjectTranslator::objectToInstance<MallProductDetailVO>(data.get("array")));
}

}  // namespace app

/*
 * Sends the cart line to remove and brings the stored cart in step with the reply, sharing
 * storeCart with the cart listing.
 */
#include "app/command/interactive/MallDeleteCartCommand.h"

#include "app/command/interactive/MallListCartCommand.h"
#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void MallDeleteCartCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void MallDeleteCartCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful || !data.has("array")) return;
  const Value array = data.get("array");
  if (!array.isNullish()) {
    MallListCartCommand::storeCart(array);
    return;
  }
  // The last line went: the cart is empty.
  auto& totals = *InteractiveModelLocator::getInstance().myShoppingCartVO;
  // storeCart reads the totals out of the array, so without one they are zeroed here, before the
  // vector is set, in the same order as there.
  totals.total_goods_price = 0;
  totals.total_integral = 0;
  Data::getInstance().gameData->setMallShoppingCartVector(nullptr);
}

}  // namespace app

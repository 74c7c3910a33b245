/*
 * Fetches the cart and splits the reply between the locator's totals and the store's lines;
 * storeCart is static so that the delete command can use it too.
 */
#include "app/command/interactive/MallListCartCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallShoppingCartVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void MallListCartCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void MallListCartCommand::storeCart(const Value& array) {
  auto& totals = *InteractiveModelLocator::getInstance().myShoppingCartVO;
  // Position matters: from [{products}, {total_goods_price: 12.5}, {total_integral: 30}] the
  // totals become 12.5 and 30.
  totals.total_goods_price = array.at(1).get("total_goods_price").toNumber();
  if (totals.total_goods_price != totals.total_goods_price) totals.total_goods_price = 0;  // not a number
  totals.total_integral = array.at(2).get("total_integral").toInt32();
  Data::getInstance().gameData->setMallShoppingCartVector(
      MyObjectTranslator::recordsWithoutNulls<MallShoppingCartVO>(array.at(0).get("products")));
}

void MallListCartCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  const Value array = data.get("array");
  // A null `array` changes nothing here, whereas the delete command takes it as an emptied cart.
  if (array.isNullish()) return;
  storeCart(array);
}

}  // namespace app

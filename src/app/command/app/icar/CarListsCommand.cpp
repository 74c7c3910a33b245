/*
 * Requests the member's cars and builds the list for GameData from the reply, handing the shared
 * car dictionary to the translator on the way.
 */
#include "app/command/app/icar/CarListsCommand.h"

#include "app/core/Data.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void CarListsCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarListsCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  auto& locator = AppModelLocator::getInstance();
  // Created only when none is set, so the translator below has a dictionary on the first reply
  // too.
  if (!locator.carDict()) locator.setCarDict(std::make_shared<VoDictionary<CarSimpleVO>>());
  auto cars = MyObjectTranslator::getVectorByArrayWithClass<CarSimpleVO>(data.get("array"), locator.carDict().get());
  Data::getInstance().gameData->setCarList(cars);
  const Value back = event ? event->data().get("back") : Value();
  // Checked after setCarList, so `back` runs when the empty list has already been handed over.
  if (cars->empty() && back.isFunction()) back.call();
}

}  // namespace app

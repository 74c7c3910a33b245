/*
 * Passes the stored "carOil" value on to the fuel form. The data takes an indirect path: init
 * dispatches a request with the current car's id, and setLastOil gets the record through the
 * binding on the game data.
 */
#include "app/module/app/mediator/icar/account/OilCostScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/model/GameData.h"
#include "app/model/app/CarLastOilVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/OilCostScreen.h"

namespace app {

OilCostScreenMediator::OilCostScreenMediator() : CostFormMediator(CarEvent::OIL_EVENT) {}

void OilCostScreenMediator::init(platform::display::Event& e) {
  CostFormMediator::init(e);
  // Bound before the dispatch, so a record stored in answer to it finds the setter in place.
  bindSetter([this](const Value& value) { setLastOil(value); }, Data::getInstance().gameData, "carOil");
  dispatch(std::make_shared<CarEvent>(CarEvent::LAST_OIL_EVENT,
                                      Value::object({{"carid", AppModelLocator::getInstance().carid}})));
}

void OilCostScreenMediator::setLastOil(const Value& value) {
  auto screen = std::dynamic_pointer_cast<OilCostScreen>(viewComponent());
  auto last = value.as<CarLastOilVO>();
  // A null record, or a view of another type, leaves the form as it is.
  if (screen && last) screen->showLastOil(*last);
}

}  // namespace app

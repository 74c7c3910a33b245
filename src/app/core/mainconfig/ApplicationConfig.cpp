#include "app/core/mainconfig/ApplicationConfig.h"

#include "app/command/app/icar/CarAddCommand.h"
#include "app/command/app/icar/CarInfoCommand.h"
#include "app/command/app/icar/CarServiceCommand.h"
#include "app/command/app/icar/CarSetCommand.h"
#include "app/command/app/part/PartSearchCommand.h"
#include "app/event/CarEvent.h"
#include "app/event/PartEvent.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/app/ApplicationScreenMediator.h"
#include "app/module/app/mediator/icar/AddIcarScreenMediator.h"
#include "app/module/app/mediator/icar/LoveCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyCarPortCarScreenMediator.h"
#include "app/module/app/mediator/hotline/HotLineScreenMediator.h"
#include "app/module/app/mediator/icar/MyIcarServiceScreenMediator.h"
#include "app/module/app/mediator/part/PartResultScreenMediator.h"
#include "app/module/app/mediator/part/PartSearchScreenMediator.h"
#include "app/module/app/mediator/serve/ServeDetailScreenMediator.h"
#include "app/module/app/mediator/serve/ServeGpsScreenMediator.h"
#include "app/module/app/mediator/serve/ServeStationScreenMediator.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"
#include "app/module/app/screen/hotline/HotLineScreen.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/app/screen/part/PartResultScreen.h"
#include "app/module/app/screen/part/PartSearchScreen.h"
#include "app/module/app/screen/serve/ServeDetailScreen.h"
#include "app/module/app/screen/serve/ServeGpsScreen.h"
#include "app/module/app/screen/serve/ServeStationScreen.h"
#include "app/module/main/MainUI.h"

namespace app {

ApplicationConfig::ApplicationConfig() {
  if (auto* ui = MainUI::current()) ui->addApplicationScreen();
}

// The views in the order of the application table; the features' views join in their places as their screens land.
void ApplicationConfig::mediators() {
  mediatorMap->map<ApplicationScreen>().toMediator<ApplicationScreenMediator>();
  mediatorMap->map<LoveCarScreen>().toMediator<LoveCarScreenMediator>();
  mediatorMap->map<MyCarPortCarScreen>().toMediator<MyCarPortCarScreenMediator>();
  mediatorMap->map<AddIcarScreen>().toMediator<AddIcarScreenMediator>();
  mediatorMap->map<MyIcarServiceScreen>().toMediator<MyIcarServiceScreenMediator>();
  mediatorMap->map<ServeStationScreen>().toMediator<ServeStationScreenMediator>();
  mediatorMap->map<ServeGpsScreen>().toMediator<ServeGpsScreenMediator>();
  mediatorMap->map<ServeDetailScreen>().toMediator<ServeDetailScreenMediator>();
  mediatorMap->map<HotLineScreen>().toMediator<HotLineScreenMediator>();
  mediatorMap->map<PartSearchScreen>().toMediator<PartSearchScreenMediator>();
  mediatorMap->map<PartResultScreen>().toMediator<PartResultScreenMediator>();
}

// The command rows in mapping order, each a (type, event class) pair; the features' commands join in their places as they land.
void ApplicationConfig::commands() {
  commandMap->map<CarEvent>(CarEvent::CAR_INFO_EVENT).toCommand<CarInfoCommand>();
  commandMap->map<CarEvent>(CarEvent::ADD_EVENT).toCommand<CarAddCommand>();
  commandMap->map<CarEvent>(CarEvent::SET_EVENT).toCommand<CarSetCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_SERVICE_EVENT).toCommand<CarServiceCommand>();
  commandMap->map<PartEvent>(PartEvent::PART_SEARCH_EVENT).toCommand<PartSearchCommand>();
}

}  // namespace app

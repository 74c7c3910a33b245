#include "app/core/mainconfig/ApplicationConfig.h"

#include "app/command/app/icar/CarAddCommand.h"
#include "app/command/app/icar/CarInfoCommand.h"
#include "app/command/app/icar/CarServiceCommand.h"
#include "app/command/app/icar/CarSetCommand.h"
#include "app/command/app/icar/account/CarFeeCommand.h"
#include "app/command/app/icar/account/CarFeelistCommand.h"
#include "app/command/app/icar/account/CarReportCommand.h"
#include "app/command/app/icar/account/DelfeeCommand.h"
#include "app/event/CarEvent.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/app/ApplicationScreenMediator.h"
#include "app/module/app/mediator/icar/AddIcarScreenMediator.h"
#include "app/module/app/mediator/icar/LoveCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyCarPortCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyIcarServiceScreenMediator.h"
#include "app/module/app/mediator/icar/account/MyAccountAllScreenMediator.h"
#include "app/module/app/mediator/icar/account/MyCostDetailsScreenMediator.h"
#include "app/module/app/mediator/icar/account/MyIcarAccountScreenMediator.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/app/screen/icar/account/MyAccountAllScreen.h"
#include "app/module/app/screen/icar/account/MyCostDetailsScreen.h"
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"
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
  mediatorMap->map<MyIcarAccountScreen>().toMediator<MyIcarAccountScreenMediator>();
  mediatorMap->map<MyAccountAllScreen>().toMediator<MyAccountAllScreenMediator>();
  mediatorMap->map<MyCostDetailsScreen>().toMediator<MyCostDetailsScreenMediator>();
}

// The command rows in mapping order, each a (type, event class) pair; the features' commands join in their places as they land.
void ApplicationConfig::commands() {
  commandMap->map<CarEvent>(CarEvent::CAR_INFO_EVENT).toCommand<CarInfoCommand>();
  commandMap->map<CarEvent>(CarEvent::ADD_EVENT).toCommand<CarAddCommand>();
  commandMap->map<CarEvent>(CarEvent::SET_EVENT).toCommand<CarSetCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_SERVICE_EVENT).toCommand<CarServiceCommand>();
  commandMap->map<CarEvent>(CarEvent::FEE_EVENT).toCommand<CarFeeCommand>();
  commandMap->map<CarEvent>(CarEvent::REPORTEDIT_EVENT).toCommand<CarReportCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_FEELIST_EVENT).toCommand<CarFeelistCommand>();
  commandMap->map<CarEvent>(CarEvent::DEL_FEELIST_EVENT).toCommand<DelfeeCommand>();
}

}  // namespace app

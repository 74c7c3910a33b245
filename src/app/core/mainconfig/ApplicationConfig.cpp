#include "app/core/mainconfig/ApplicationConfig.h"

#include "app/command/app/icar/CarAddCommand.h"
#include "app/command/app/icar/CarServiceCommand.h"
#include "app/command/app/icar/CarSetCommand.h"
#include "app/event/CarEvent.h"
#include "app/module/app/mediator/icar/AddIcarScreenMediator.h"
#include "app/module/app/mediator/icar/MyCarPortCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyIcarServiceScreenMediator.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/main/MainUI.h"

namespace app {

ApplicationConfig::ApplicationConfig() {
  if (auto* ui = MainUI::current()) ui->addApplicationScreen();
}

// The mediator rows in mapping order; rows of screens still to be written join in their places.
void ApplicationConfig::mediators() {
  mediatorMap->map<MyCarPortCarScreen>().toMediator<MyCarPortCarScreenMediator>();
  mediatorMap->map<AddIcarScreen>().toMediator<AddIcarScreenMediator>();
  mediatorMap->map<MyIcarServiceScreen>().toMediator<MyIcarServiceScreenMediator>();
}

// The command rows in mapping order, each a (type, event class) pair; they join as their commands are written.
void ApplicationConfig::commands() {
  commandMap->map<CarEvent>(CarEvent::ADD_EVENT).toCommand<CarAddCommand>();
  commandMap->map<CarEvent>(CarEvent::SET_EVENT).toCommand<CarSetCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_SERVICE_EVENT).toCommand<CarServiceCommand>();
}

}  // namespace app

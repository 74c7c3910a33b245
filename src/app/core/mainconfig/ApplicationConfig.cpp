#include "app/core/mainconfig/ApplicationConfig.h"

#include "app/command/app/icar/CarInfoCommand.h"
#include "app/event/CarEvent.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/app/ApplicationScreenMediator.h"
#include "app/module/app/mediator/icar/LoveCarScreenMediator.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"
#include "app/module/main/MainUI.h"

namespace app {

ApplicationConfig::ApplicationConfig() {
  if (auto* ui = MainUI::current()) ui->addApplicationScreen();
}

// The views in the order of the application table; the features' views join in their places as their screens land.
void ApplicationConfig::mediators() {
  mediatorMap->map<ApplicationScreen>().toMediator<ApplicationScreenMediator>();
  mediatorMap->map<LoveCarScreen>().toMediator<LoveCarScreenMediator>();
}

// The command rows in mapping order; the features' commands join in their places as they land.
void ApplicationConfig::commands() {
  commandMap->map<CarEvent>(CarEvent::CAR_INFO_EVENT).toCommand<CarInfoCommand>();
}

}  // namespace app

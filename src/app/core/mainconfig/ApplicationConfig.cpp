#include "app/core/mainconfig/ApplicationConfig.h"

#include "app/module/main/MainUI.h"

namespace app {

ApplicationConfig::ApplicationConfig() {
  if (auto* ui = MainUI::current()) ui->addApplicationScreen();
}

}  // namespace app

#include "app/core/mainconfig/MyConfig.h"

#include "app/module/main/MainUI.h"

namespace app {

MyConfig::MyConfig() {
  if (auto* ui = MainUI::current()) ui->addMyScreen();
}

}  // namespace app

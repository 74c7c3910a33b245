#pragma once

#include <memory>
#include <string>

#include "app/command/general/GeneralFixture.h"
#include "app/core/AppConfig.h"
#include "app/core/Data.h"
#include "app/core/TestCredentialStore.h"
#include "app/model/GameData.h"
#include "app/module/my/MyModelLocator.h"
#include "app/utils/LocalStoreManager.h"

namespace app::testing {

// The login state's commands as the start wires them: the general configuration, the
// remembered-action hooks, and a credential store on the runtime.
class SessionFixture : public GeneralFixture {
 protected:
  void SetUp() override {
    GeneralFixture::SetUp();
    rt.runtime().credentials = &credentials;
    wireHooks();
  }
  void TearDown() override {
    GeneralFixture::TearDown();
    rt.runtime().credentials = nullptr;
  }

  static Value savedCopy() {
    return LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
  }
  // What the start and the end of a run leave behind: the next run begins with the local
  // store and the credential store as this one left them.
  void nextRun() {
    context.reset();
    resetAll();
    Data::getInstance().initGameData();
    context = std::make_unique<platform::mvc::Context>();
    context->install<MvcsBundle>()
        .install<ViewMapExtension>()
        .configure<MainConfig>()
        .configure<GeneralConfig>()
        .configure(std::make_shared<platform::mvc::ContextView>(display->overlay()))
        .configure(display);
    wireHooks();
  }
  static void wireHooks() {
    auto& errors = ResponseErrorManager::getInstance();
    errors.hooks.rememberAction = [](const std::string& action) { GeneralModelLocator::getInstance().action = action; };
    errors.hooks.clearRememberedAction = [] { GeneralModelLocator::getInstance().action = std::string(); };
  }

  TestCredentialStore credentials;
};

}  // namespace app::testing

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/command/general/GeneralFixture.h"
#include "app/core/AppConfig.h"
#include "app/core/Data.h"
#include "platform/testing/FakeCredentialStore.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/GamePopUpManager.h"
#include "app/model/GameData.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/MyModelLocator.h"
#include "app/utils/LocalStoreManager.h"

namespace app::testing {

// The login state's commands as the start wires them: the general configuration, the
// remembered-action hooks, the "needlogin" hook opening the login panel through the
// "my" module, and a credential store on the runtime.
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

  // The login as the panel sends it; its `back` counts its calls.
  void login(const std::string& username = "老司机", const std::string& password = "secret-pw", bool withBack = true) {
    Value data = Value::object({{"username", username}, {"password", password}});
    if (withBack)
      data.set("back", Value::function([this](std::span<const Value>) {
                 ++backs;
                 return Value();
               }));
    dispatch(std::make_shared<UserInfoEvent>(UserInfoEvent::LOGIN_EVENT, data));
  }
  void logout() {
    dispatch(std::make_shared<UserInfoEvent>(
        UserInfoEvent::LOGOUT_EVENT, Value::object({{"back", Value::function([this](std::span<const Value>) {
                                                       ++backs;
                                                       return Value();
                                                     })}})));
  }

  // A member action the server refuses for want of a login, left remembered for its repeat.
  std::shared_ptr<RecordingCommand> refuse(const std::string& action = "album/delalbum") {
    auto command = std::make_shared<RecordingCommand>();
    Service::send(action, command, Value::object({{"albumid", 7}}));
    answer(R"({"error":{"debug":"needlogin"}})");
    return command;
  }
  // How many requests of `act` went out.
  std::size_t sent(std::string_view act) const {
    std::size_t n = 0;
    for (const auto& r : rt.http.requests())
      if (Value::parse(r.request.body).get("act").toString() == act) ++n;
    return n;
  }

  static Value savedCopy() {
    return LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
  }
  static bool loginPanelOpen() {
    const auto& panel = LoginPanel::instance();
    return panel && GamePopUpManager::isPopUp(panel.get());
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
    errors.hooks.showLoginPanel = [] { MyModelLocator::showLoginPanel(); };
  }

  platform::testing::FakeCredentialStore credentials;
  int backs = 0;
};

}  // namespace app::testing

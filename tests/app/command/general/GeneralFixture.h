#pragma once

#include <memory>
#include <string>

#include "app/core/MainConfig.h"
#include "app/core/mainconfig/GeneralConfig.h"
#include "app/event/GameEvent.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/MyModelLocator.h"
#include "app/mvc/MvcsBundle.h"
#include "app/mvc/ViewMapExtension.h"
#include "app/net/ServiceFixture.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/ContextView.h"

namespace app::testing {

// The server client on fakes with the context as the start installs it (MainConfig,
// then GeneralConfig, and the remembered-action hooks into the general locator), so
// that events dispatched as the forms do run the mapped commands.
class GeneralFixture : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    context = std::make_unique<platform::mvc::Context>();
    context->install<MvcsBundle>()
        .install<ViewMapExtension>()
        .configure<MainConfig>()
        .configure<GeneralConfig>()
        .configure(std::make_shared<platform::mvc::ContextView>(display->overlay()))
        .configure(display);
    auto& errors = ResponseErrorManager::getInstance();
    errors.hooks.rememberAction = [](const std::string& action) { GeneralModelLocator::getInstance().action = action; };
    errors.hooks.clearRememberedAction = [] { GeneralModelLocator::getInstance().action = std::string(); };
  }
  void TearDown() override {
    context.reset();
    ServiceFixture::TearDown();
  }
  static void dispatch(const std::shared_ptr<GameEvent>& event) { MvcEventDispatcher::dispatch(event); }
  // Answers the latest request with `json` and lets the reply be handled.
  void answer(const std::string& json) { answer(rt.http.last().id, json); }
  void answer(platform::runtime::HttpRequestId id, const std::string& json) {
    rt.http.reply(id, json);
    rt.advance(20);
  }
  std::size_t sentCount() const { return rt.http.requests().size(); }
  static bool locatorMade() { return Singleton<GeneralModelLocator>::current() != nullptr; }

  std::unique_ptr<platform::mvc::Context> context;
};

}  // namespace app::testing

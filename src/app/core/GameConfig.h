#pragma once

#include <memory>

#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/IConfig.h"
#include "platform/mvc/MediatorMap.h"

namespace app {

// The base of every configuration. The context makes it, then fills the four
// fields below, then calls configure() once, which maps the mediator pairs
// (mediators()) before the command pairs (commands()). A configuration keeps no
// other state; its constructor runs before the fields are set.
class GameConfig : public platform::mvc::IConfig {
 public:
  void inject(platform::mvc::Context& context) override;
  void configure() override;

  platform::mvc::MediatorMap* mediatorMap = nullptr;
  platform::mvc::CommandMap* commandMap = nullptr;
  platform::mvc::Context* context = nullptr;
  std::shared_ptr<platform::mvc::EventBus> eventDispatcher;

  std::string className() const override { return "GameConfig"; }

 protected:
  virtual void mediators() {}
  virtual void commands() {}
};

}  // namespace app

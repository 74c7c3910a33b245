#pragma once

#include <memory>
#include <string>

#include "app/event/KCardEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kcard/about": the card's introduction, into GameData.kCardIntro; each arrival then sets
// GameData.nowTime anew, which starts the introduction's layout.
class KCardIntroductionCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kcard/about";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KCardIntroductionCommand"; }

  std::shared_ptr<KCardEvent> event;
};

}  // namespace app

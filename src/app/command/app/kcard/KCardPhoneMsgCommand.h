#pragma once

#include <memory>
#include <string>

#include "app/event/KCardEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kcard/msg": sends the card application's SMS code to the typed mobile number.
class KCardPhoneMsgCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kcard/msg";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KCardPhoneMsgCommand"; }

  std::shared_ptr<KCardEvent> event;
};

}  // namespace app

#pragma once

#include <memory>
#include <string>

#include "app/event/KCardEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kcard/credit": the K币 a card replacement costs, into GameData.creditKcardCoin: the
// reply's `return` when it is a whole JSON number, else 0 (a number in quotes included).
class KcardCreditCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kcard/credit";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  // The cost a `return` value stands for.
  static int costOf(const platform::runtime::Value& value);

  std::string className() const override { return "KcardCreditCommand"; }

  std::shared_ptr<KCardEvent> event;
};

}  // namespace app

#pragma once

#include <memory>
#include <string>

#include "app/event/KCardEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kcard/index": the member's cards, into GameData.mykcardVector (the first item's
// `mycards`; an empty list when it has none, or when the reply's array is empty), and
// whether the member holds a card in force, into AppModelLocator.kCardStatus.
class KCardIndexCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kcard/index";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  // Whether the member holds a card in force: the first card of the list, unless voided.
  static bool holdsCard(const platform::runtime::Value& cards);

  std::string className() const override { return "KCardIndexCommand"; }

  std::shared_ptr<KCardEvent> event;
};

}  // namespace app

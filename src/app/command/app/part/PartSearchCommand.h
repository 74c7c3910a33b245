#pragma once

#include <memory>
#include <string>

#include "app/event/PartEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "carpart/search" (`page`, `num`, `sp_name`, `spelling_code`, `sp_price_s`,
// `sp_price_e`): one page of parts with their prices into GameData.partSearchVector.
// A reply without `array` stores nothing.
class PartSearchCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CARPART_SEARCH;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "PartSearchCommand"; }

  std::shared_ptr<PartEvent> event;
};

}  // namespace app

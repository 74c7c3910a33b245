#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/brands": The car brands (id and name) into GameData.brandsVector.
// On a failed request nothing changes: the server client has shown the error.
class BrandsCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_BRANDS;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "BrandsCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app

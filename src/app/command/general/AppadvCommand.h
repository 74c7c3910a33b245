#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/appadv": The advert pictures of the event's `cate` (1 the application tab, 2 the news page)
// into GameData.adImgList.
// On a failed request nothing changes: the server client has shown the error.
class AppadvCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_APPADV;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "AppadvCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app

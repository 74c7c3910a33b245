#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "mall/delcollect": removes favourite records ({recs}: their rec_ids joined by ","); the reply's
// `array`, the favourites that remain, becomes GameData.mallProductVector.
class MallDeCollectCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "mall/delcollect";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "MallDeCollectCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app

#pragma once

#include <memory>
#include <string>

#include "app/event/KCardEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kcard/oldapply": a replacement of a lost or damaged card, sent to the delivery address
// and paid in K币. On success the form's return step (`back`, kept on the device) runs, the
// member is told "补卡成功" and the card list is asked again; a refusal shows the club's
// `msg`.
class KCardOldApplyCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kcard/oldapply";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KCardOldApplyCommand"; }

  std::shared_ptr<KCardEvent> event;
};

}  // namespace app

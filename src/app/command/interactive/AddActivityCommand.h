#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "platform/base/Value.h"

namespace app {

// "activity/apply": one sign-up ({tid, message, userfield}). A reply holding `return`
// took it: the member is told, the interactive tab is set to the activities, the form's
// `back` closes it and the activities are asked for again, so that the row shows the
// sign-up and offers no second one. A refusal shows the server's message.
class AddActivityCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "activity/apply";
  static constexpr const char* kTakenNotice = "参加成功";
  static constexpr int kActivitiesTab = 3;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "AddActivityCommand"; }

  std::shared_ptr<CommunityEvent> event;

 private:
  platform::runtime::Value back_;
};

}  // namespace app

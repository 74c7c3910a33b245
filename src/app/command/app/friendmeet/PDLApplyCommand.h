#pragma once

#include <memory>
#include <string>

#include "app/event/FriendMeetEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "pdl/apply": recommends a prospective buyer; a successful reply's result goes to the
// form's `back` callback. A success without a result shows a neutral notice instead.
class PDLApplyCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::PDL_APPLY;
  // Shown when the club accepted the recommendation but sent no result to confirm.
  static constexpr const char* kNoResultNotice = "推荐信息已提交";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "PDLApplyCommand"; }

  std::shared_ptr<FriendMeetEvent> event;
};

}  // namespace app

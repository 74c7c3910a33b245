#pragma once

#include <memory>
#include <string>

#include "app/event/BespeakEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "bespeak/bookservice": books a maintenance visit at a service station. On success the
// data's `back` (which selects the bookings tab) is called first, then the reply's
// `return` text is shown.
class BookServiceCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::BESPEAK_BOOK_SERVICE;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "BookServiceCommand"; }

  std::shared_ptr<BespeakEvent> event;
};

// What both booking commands do with a successful reply: `back`, then the `return` notice.
void bookingBooked(const platform::runtime::Value& request, const platform::runtime::Value& reply);

}  // namespace app

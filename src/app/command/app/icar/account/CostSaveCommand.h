#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// What the thirteen cost saves share: the entry form's request goes to the category's
// action; a reply shows its `return` text and brings the entry tab back to the
// category tiles. While a save is out, its category is busy: the form's mediator then
// ignores further taps, so that a quick double tap books one entry, not two. The save
// is free again when its reply has been handled or its request has failed.
class CostSaveCommand : public IServiceCommand {
 public:
  // Whether a save of that event type is on its way.
  static bool isPending(std::string_view eventType);

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::shared_ptr<CarEvent> event;

 protected:
  virtual std::string_view action() const = 0;

 private:
  static void setPending(const std::string& eventType, bool pending);
};

}  // namespace app

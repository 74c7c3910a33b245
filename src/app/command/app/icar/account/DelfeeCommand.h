#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/delfee" (`carid`, `fid`): deletes one cost entry. On success the reply's `return` shows
// as a bottom notice, the request's `back` (when given) runs, and the reply's entries, the
// first page of what is left, go into GameData.carFeeList.
class DelfeeCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::DEL_FEELIST;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DelfeeCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app

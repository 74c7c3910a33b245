/*
 * Requests a car's statistics and sets the report built from a successful reply in GameData.
 */
#include "app/command/app/icar/account/CarReportCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/ReportVO.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void CarReportCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarReportCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // `array` is passed on unchecked, unlike in CarInfoCommand, so a reply without figures still
  // replaces the earlier report.
  Data::getInstance().gameData->setCarReport(ReportVO::getInstanceByObject(data.get("array")));
}

}  // namespace app

#include "app/command/news/OfficialCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/news/NewsSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void OfficialCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void OfficialCommand::result(bool isSuccessful, const Value& data) {
  // A failure, or a reply without the array, leaves what is shown.
  if (!isSuccessful || !data.has("array")) return;
  // The stored copy answers this request alone; offline no other request is shown it.
  Data::getInstance().noteAnswer("newsOfficialVector", event ? event->data() : Value());
  Data::getInstance().gameData->setNewsOfficialVector(
      MyObjectTranslator::recordsWithoutNulls<NewsSimpleVO>(data.get("array")));
}

}  // namespace app

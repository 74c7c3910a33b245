#include "app/command/news/ActivityCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/news/NewsActivityVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void ActivityCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), platform::runtime::Value());
}

void ActivityCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful || !data.has("array")) return;
  // The stored copy answers this request alone; offline no other request is shown it.
  Data::getInstance().noteAnswer("newsActivityVector", event ? event->data() : platform::runtime::Value());
  Data::getInstance().gameData->setNewsActivityVector(
      MyObjectTranslator::recordsWithoutNulls<NewsActivityVO>(data.get("array")));
}

}  // namespace app

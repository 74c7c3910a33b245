#include "app/command/news/RecommendCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/AdimgVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void RecommendCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void RecommendCommand::result(bool isSuccessful, const Value& data) {
  // A failure, or a reply without the array, leaves what is shown.
  if (!isSuccessful || !data.has("array")) return;
  // The stored copy answers this request alone; offline no other request is shown it.
  Data::getInstance().noteAnswer("homeImgList", event ? event->data() : Value());
  Data::getInstance().gameData->setHomeImgList(MyObjectTranslator::recordsWithoutNulls<AdimgVO>(data.get("array")));
}

}  // namespace app

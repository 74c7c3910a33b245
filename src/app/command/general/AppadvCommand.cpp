/*
 * Requests the pictures for the event's place and stores each successful reply's list.
 */
#include "app/command/general/AppadvCommand.h"

#include "app/core/Data.h"
#include "app/model/AdimgVO.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void AppadvCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void AppadvCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Both places share this one list, so a reply for one replaces the pictures of the other;
  // nothing stored here tells which was asked for.
  Data::getInstance().gameData->setAdImgList(MyObjectTranslator::getVectorByArrayWithClass<AdimgVO>(data.get("array")));
}

}  // namespace app

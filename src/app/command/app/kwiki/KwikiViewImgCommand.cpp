/*
 * Requests one picture entry and stores the record built from each successful reply.
 */
#include "app/command/app/kwiki/KwikiViewImgCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/WikiImgViewVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void KwikiViewImgCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void KwikiViewImgCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  // Despite its key, `array` is read here as one object and becomes a single record, not a list; a
  // successful reply replaces the record shown before.
  Data::getInstance().gameData->setWikiImgView(MyObjectTranslator::objectToInstance<WikiImgViewVO>(data.get("array")));
}

}  // namespace app

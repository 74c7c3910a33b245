/*
 * Requests a page of featured entries and hands each successful reply's list to the shared store.
 */
#include "app/command/app/kwiki/KwikiIndexCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/WikiListItemVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void KwikiIndexCommand::execute() {
  // shared_from_this() needs this command to be owned by a shared_ptr already; called on one that
  // is not, it throws. Without an event an empty value is sent.
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void KwikiIndexCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  Data::getInstance().gameData->setWikiIndexList(MyObjectTranslator::recordsWithoutNulls<WikiListItemVO>(data.get("array")));
}

}  // namespace app

/*
 * Requests one page of entries and, when the reply carries a list, replaces the stored page with
 * it.
 */
#include "app/command/app/kwiki/KwikiCategoryListsCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/KwikiListSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void KwikiCategoryListsCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void KwikiCategoryListsCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  // Leaving here keeps the page stored earlier; a reply that has the key goes on to the store,
  // even when its list is empty.
  if (!data.has("array")) return;
  Data::getInstance().gameData->setKwikiCategoryListVector(
      MyObjectTranslator::recordsWithoutNulls<KwikiListSimpleVO>(data.get("array")));
}

}  // namespace app

/*
 * Requests a page of picture entries and replaces the stored page with each successful reply's
 * list.
 */
#include "app/command/app/kwiki/KwikiImageCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/WikiImageListVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void KwikiImageCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void KwikiImageCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  // There is no check for the key here: a successful reply without a list clears the stored page,
  // while a failed one leaves it as it was.
  Data::getInstance().gameData->setWikiImageList(MyObjectTranslator::recordsWithoutNulls<WikiImageListVO>(data.get("array")));
}

}  // namespace app

/*
 * Sends the search and either stores the matching threads or, on failure, shows the server's
 * message as a tip.
 */
#include "app/command/interactive/SearchPostCommand.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void SearchPostCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void SearchPostCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) {
    // The server client showed the message already; the search says it again where the member looks.
    if (const Value error = data.get("error"); error.isObject()) {
      // A null or missing `msg` becomes an empty string instead of being turned into text, and the
      // next line then shows no tip.
      const std::string msg = error.get("msg").isNullish() ? std::string() : error.get("msg").toString();
      if (!msg.empty()) BottomTip::show(msg);
    }
    return;
  }
  // Without the key the earlier threads stay; an empty `array`, a search with no match, replaces
  // them.
  if (!data.has("array")) return;
  Data::getInstance().gameData->setCommunityThemeThreadVector(
      MyObjectTranslator::recordsWithoutNulls<CommunityThemeThreadVO>(data.get("array")));
}

}  // namespace app

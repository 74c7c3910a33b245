/*
 * Sends a deletion, shows what the server says about it and refreshes the thread list from the
 * same reply.
 */
#include "app/command/interactive/DeletePostCommand.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void DeletePostCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void DeletePostCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // The message and the list are independent: a reply with only `return` shows its text and then
  // leaves the list alone.
  if (const Value said = data.get("return"); !said.isNullish()) BottomTip::show(said.toString());
  if (!data.has("array")) return;
  // This is the same list CommunityHotThreadCommand fills, so the rows here replace the ones it
  // stored.
  Data::getInstance().gameData->setHotthreadDetailVector(
      MyObjectTranslator::recordsWithoutNulls<CommunityHotthreadVO>(data.get("array")));
}

}  // namespace app

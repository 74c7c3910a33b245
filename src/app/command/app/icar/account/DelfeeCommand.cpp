/*
 * Sends the event's data with this command as the reply's receiver, then works through a
 * successful reply in a fixed order: the notice, the caller's `back`, and last the new list.
 */
#include "app/command/app/icar/account/DelfeeCommand.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/model/GameData.h"
#include "app/model/app/FeeListVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void DelfeeCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void DelfeeCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  if (const Value text = data.get("return"); !text.isNullish()) BottomTip::show(text.toString());
  // The list takes the reply as its first page again, whatever page it had reached.
  if (event) {
    // `back` is taken from the request's event, not from the reply, and runs before the store
    // below, so it still sees the list as it was before this reply.
    const Value back = event->data().get("back");
    if (back.isFunction()) back.call();
  }
  Data::getInstance().gameData->setCarFeeList(MyObjectTranslator::recordsWithoutNulls<FeeListVO>(data.get("array")));
}

}  // namespace app

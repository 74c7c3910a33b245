#include "app/command/interactive/NewThreadCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void NewThreadCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void NewThreadCommand::result(bool isSuccessful, const Value& data) {
  // A refusal was shown by the server client; the editor keeps the text and the picture for another try.
  if (!isSuccessful) return;
  const Value back = event ? event->data().get("back") : Value();
  if (back.isFunction()) back.call();
  if (const Value said = data.get("return"); !said.isNullish()) BottomTip::show(said.toString());
}

}  // namespace app

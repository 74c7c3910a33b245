/*
 * Requests the introduction and stores the text first and the time second, so that whatever the
 * time change starts finds the new text in place.
 */
#include "app/command/app/kcard/KCardIntroductionCommand.h"

#include <algorithm>
#include <chrono>

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void KCardIntroductionCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : Value());
}

void KCardIntroductionCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  if (!data.has("about")) return;
  auto& store = *Data::getInstance().gameData;
  const Value about = data.get("about");
  // An `about` that is present but not a string clears the stored text.
  store.setKCardIntro(about.isString() ? about : Value::null());
  // Always a new value, so that every arrival is announced.
  const double now = double(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count());
  // With 1000 stored and the clock still at 1000, or set back to 900, the result is 1001.
  store.setNowTime(std::max(now, store.nowTime() + 1));
}

}  // namespace app

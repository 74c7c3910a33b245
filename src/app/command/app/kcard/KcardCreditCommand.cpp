/*
 * Asks for the replacement cost and stores it as an int, with costOf turning whatever the reply
 * holds into a usable number or 0.
 */
#include "app/command/app/kcard/KcardCreditCommand.h"

#include <cmath>
#include <limits>

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void KcardCreditCommand::execute() {
  // No fields of its own: the cost is the club's.
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), Value::object());
}

void KcardCreditCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  Data::getInstance().gameData->setCreditKcardCoin(costOf(data.get("return")));
}

int KcardCreditCommand::costOf(const Value& value) {
  if (!value.isNumber()) return 0;
  const double n = value.toNumber();
  if (!std::isfinite(n) || std::trunc(n) != n) return 0;
  // The range is checked before the cast because converting a double outside int's range is
  // undefined; 3000000000 gives 0, while 50.0 passes and gives 50.
  if (n > double(std::numeric_limits<int>::max()) || n < double(std::numeric_limits<int>::min())) return 0;
  return int(n);
}

}  // namespace app

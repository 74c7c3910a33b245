/*
 * Requests the dealers with the event's data and stores the list of a successful reply that
 * carries one.
 */
#include "app/command/general/GettrydealerCommande.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/general/GettrydealerVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void GettrydealerCommande::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void GettrydealerCommande::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Without this check a reply lacking the key would go on to the store and replace the earlier
  // list.
  if (!data.has("array")) return;
  Data::getInstance().gameData->setGettrydealerVector(MyObjectTranslator::getVectorByArrayWithClass<GettrydealerVO>(data.get("array")));
}

}  // namespace app

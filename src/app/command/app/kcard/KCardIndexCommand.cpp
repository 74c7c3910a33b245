/*
 * Requests the card list and turns a successful reply into two pieces of shared state that must
 * agree: the held-card flag and the list it was worked out from.
 */
#include "app/command/app/kcard/KCardIndexCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/app/MyCardsVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"
#include "app/utils/TypedList.h"

namespace app {

using platform::runtime::Value;

void KCardIndexCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : Value());
}

void KCardIndexCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  if (!data.has("array")) return;
  const Value first = data.get("array").at(0);
  auto cards = MyObjectTranslator::recordsWithoutNulls<MyCardsVO>(first.isObject() ? first.get("mycards") : Value());
  // Set from every list that arrives, so that an application just granted is not offered again.
  AppModelLocator::getInstance().kCardStatus = holdsCard(Value(cards));
  // The flag is set before this store, so code reacting to the new list already reads the matching
  // status.
  Data::getInstance().gameData->setMykcardVector(cards);
}

bool KCardIndexCommand::holdsCard(const Value& cards) {
  auto list = TypedList<MyCardsVO>::from(cards);
  if (!list || list->empty() || !list->front()) return false;
  // A card without a status compares as "" and counts as held. Later cards are not looked at: a
  // list of a voided card followed by a good one gives false.
  return list->front()->card_status.value_or("") != "已作废";
}

}  // namespace app

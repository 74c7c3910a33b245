/*
 * Offers each action to the goods, product, cart and consignee handlers in that order, and the
 * first one with a reply ends the search.
 */
#include "ClubMall.h"

namespace demo {

bool ClubMall::needsMember(const std::string& action, const Json&) const {
  return productNeedsMember(action) || cartNeedsMember(action) || consigneeNeedsMember(action);
}

std::optional<ClubMall::Json> ClubMall::answer(const std::string& action, const Json& body, const std::string& member) {
  if (auto reply = answerGoods(action, body, member)) return reply;
  if (auto reply = answerProduct(action, body, member)) return reply;
  if (auto reply = answerCart(action, body, member)) return reply;
  return answerConsignee(action, body, member);
}

void ClubMall::amend(const std::string&, const Json&, const std::string&, Json&) {}

// resetCart() takes no lock itself, so mutex_ is held here around the resets.
void ClubMall::reset() {
  std::lock_guard lock(mutex_);
  resetProduct();
  resetCart();
  resetConsignees();
}

}  // namespace demo

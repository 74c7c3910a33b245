#include "ClubMall.h"

namespace demo {

bool ClubMall::needsMember(const std::string& action, const Json&) const { return productNeedsMember(action); }

std::optional<ClubMall::Json> ClubMall::answer(const std::string& action, const Json& body, const std::string& member) {
  if (auto reply = answerGoods(action, body, member)) return reply;
  return answerProduct(action, body, member);
}

void ClubMall::amend(const std::string&, const Json&, const std::string&, Json&) {}

void ClubMall::reset() {
  std::lock_guard lock(mutex_);
  resetProduct();
}

}  // namespace demo

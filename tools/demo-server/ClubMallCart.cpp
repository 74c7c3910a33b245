#include "ClubMall.h"

namespace demo {

bool ClubMall::cartNeedsMember(const std::string&) const { return false; }

std::optional<ClubMall::Json> ClubMall::answerCart(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubMall::resetCart() {}

}  // namespace demo

#include "ClubCostBook.h"

namespace demo {

bool ClubCostBook::writeNeedsMember(const std::string&) const { return false; }

std::optional<ClubCostBook::Json> ClubCostBook::answerWrite(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubCostBook::resetWrite() {}

}  // namespace demo

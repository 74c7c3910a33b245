#include "ClubServices.h"

namespace demo {

bool ClubServices::finderNeedsMember(const std::string&) const { return false; }

std::optional<ClubServices::Json> ClubServices::answerFinder(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubServices::resetFinder() {}

}  // namespace demo

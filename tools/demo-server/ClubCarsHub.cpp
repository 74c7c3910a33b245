#include "ClubCars.h"

#include "ReplyTools.h"

namespace demo {

bool ClubCars::hubNeedsMember(const std::string&) const { return false; }

std::optional<ClubCars::Json> ClubCars::answerHub(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

}  // namespace demo

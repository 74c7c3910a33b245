#include "ClubCars.h"

#include "ReplyTools.h"

namespace demo {

bool ClubCars::garageNeedsMember(const std::string&) const { return false; }

std::optional<ClubCars::Json> ClubCars::answerGarage(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

// Called with the lock held.
void ClubCars::resetGarage() {}

}  // namespace demo

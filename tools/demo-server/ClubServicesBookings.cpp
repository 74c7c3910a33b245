#include "ClubServices.h"

namespace demo {

bool ClubServices::bookingsNeedsMember(const std::string&) const { return false; }

std::optional<ClubServices::Json> ClubServices::answerBookings(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubServices::resetBookings() {}

}  // namespace demo

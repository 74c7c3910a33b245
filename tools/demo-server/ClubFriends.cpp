#include "ClubFriends.h"

namespace demo {

bool ClubFriends::needsMember(const std::string&, const Json&) const { return false; }

std::optional<ClubFriends::Json> ClubFriends::answer(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubFriends::amend(const std::string&, const Json&, const std::string&, Json&) {}

void ClubFriends::reset() {}

}  // namespace demo

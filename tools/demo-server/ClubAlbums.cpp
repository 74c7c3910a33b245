#include "ClubAlbums.h"

namespace demo {

bool ClubAlbums::needsMember(const std::string&, const Json&) const { return false; }

std::optional<ClubAlbums::Json> ClubAlbums::answer(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubAlbums::amend(const std::string&, const Json&, const std::string&, Json&) {}

void ClubAlbums::reset() {}

}  // namespace demo

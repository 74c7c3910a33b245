#include "ClubCars.h"

#include "ReplyTools.h"

namespace demo {

bool ClubCars::needsMember(const std::string&, const Json&) const { return false; }

std::optional<ClubCars::Json> ClubCars::answer(const std::string&, const Json&, const std::string&) { return std::nullopt; }

void ClubCars::amend(const std::string&, const Json&, const std::string&, Json&) {}

void ClubCars::reset() { std::lock_guard lock(mutex_); }

}  // namespace demo

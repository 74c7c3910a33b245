#include "ClubActivities.h"

#include "ReplyTools.h"

namespace demo {

bool ClubActivities::needsMember(const std::string&, const Json&) const { return false; }

std::optional<ClubActivities::Json> ClubActivities::answer(const std::string&, const Json&, const std::string&) { return std::nullopt; }

void ClubActivities::amend(const std::string&, const Json&, const std::string&, Json&) {}

void ClubActivities::reset() { std::lock_guard lock(mutex_); }

}  // namespace demo

#include "ClubGroups.h"

#include "ReplyTools.h"

namespace demo {

bool ClubGroups::needsMember(const std::string&, const Json&) const { return false; }

std::optional<ClubGroups::Json> ClubGroups::answer(const std::string&, const Json&, const std::string&) { return std::nullopt; }

void ClubGroups::amend(const std::string&, const Json&, const std::string&, Json&) {}

void ClubGroups::reset() { std::lock_guard lock(mutex_); }

}  // namespace demo

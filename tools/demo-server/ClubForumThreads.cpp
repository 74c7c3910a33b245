#include "ClubForum.h"

#include "ReplyTools.h"

namespace demo {

bool ClubForum::threadsNeedMember(const std::string&) const { return false; }

std::optional<ClubForum::Json> ClubForum::answerThreads(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

}  // namespace demo

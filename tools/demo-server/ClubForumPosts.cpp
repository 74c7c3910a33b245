#include "ClubForum.h"

#include "ReplyTools.h"

namespace demo {

bool ClubForum::postsNeedMember(const std::string&) const { return false; }

std::optional<ClubForum::Json> ClubForum::answerPosts(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubForum::amendListing(const std::string&, const Json&, Json&) {}

}  // namespace demo

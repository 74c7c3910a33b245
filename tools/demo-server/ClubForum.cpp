/*
 * Joins the two halves of the forum: a request goes to the thread half first and reaches the posts
 * half only when the first gives no answer.
 */
#include "ClubForum.h"

namespace demo {

bool ClubForum::needsMember(const std::string& action, const Json&) const {
  return threadsNeedMember(action) || postsNeedMember(action);
}

std::optional<ClubForum::Json> ClubForum::answer(const std::string& action, const Json& body,
                                                  const std::string& member) {
  if (auto reply = answerThreads(action, body, member)) return reply;
  return answerPosts(action, body, member);
}

void ClubForum::amend(const std::string& action, const Json& body, const std::string&, Json& reply) {
  amendListing(action, body, reply);
}

void ClubForum::reset() {
  // nextPicture_ keeps counting, so picture names are not reused after a reset.
  std::lock_guard lock(mutex_);
  newPosts_.clear();
  newThreads_.clear();
  favourites_.clear();
  nextTid_ = 0;
  nextFavid_ = 0;
}

}  // namespace demo

#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ClubAccounts.h"
#include "ClubPart.h"
#include "FixtureStore.h"

namespace demo {

// The forum as members change it in a run: replies and new threads, favourite threads.
class ClubForum : public ClubPart {
 public:
  ClubForum(FixtureStore& fixtures, const ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  // ---- reading threads: "community/viewthread", "community/fav" (ClubForumThreads.cpp) ----
  bool threadsNeedMember(const std::string& action) const;
  std::optional<Json> answerThreads(const std::string& action, const Json& body, const std::string& member);

  // ---- writing posts, search, favourites list and deletion: "community/replythread",
  // "community/newthread", "community/search", "community/favthread",
  // "community/delfavthread", and new threads in the listings (ClubForumPosts.cpp) ----
  bool postsNeedMember(const std::string& action) const;
  std::optional<Json> answerPosts(const std::string& action, const Json& body, const std::string& member);
  void amendListing(const std::string& action, const Json& body, Json& reply);
  // The member's favourites, the demo member's seeded from the fixture on first use; mutex_ held.
  std::vector<Json>& favouritesOf(const std::string& member);
  // Names the pictures members attach, unique for the server's life.
  long long nextPicture_ = 0;

  // The run's changes, shared by both halves; guarded by mutex_.
  mutable std::mutex mutex_;
  // tid (as text) -> the posts added to that thread in this run, oldest first, each a
  // post record as "community/viewthread" answers it.
  std::map<std::string, std::vector<Json>> newPosts_;
  // The threads started in this run, oldest first: a thread-list record (tid, fid,
  // subject, author, authorid, dateline, lastpost, replies...).
  std::vector<Json> newThreads_;
  // member uid -> the member's favourite threads, oldest first: a favourite record
  // ("favid", "tid", and the thread's fields for display).
  std::map<std::string, std::vector<Json>> favourites_;
  long long nextTid_ = 0;
  long long nextFavid_ = 0;

  FixtureStore& fixtures_;
  const ClubAccounts& accounts_;
};

}  // namespace demo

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

// The members' friends as they keep them in a run: "friends/myfriends" lists them and
// "friends/delmyfriends" removes those named by `fuids`; both answer the list that remains
// under `myaccount.lists`. Each member starts from fixtures/friends/myfriends.json.
class ClubFriends : public ClubPart {
 public:
  ClubFriends(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void reset() override;

 private:
  // The member's friends now; the fixture's on the first ask of the run. Called with mutex_ held.
  std::vector<Json>& friendsOf(const std::string& member, const Json& fixture);

  mutable std::mutex mutex_;
  std::map<std::string, std::vector<Json>> friends_;

  FixtureStore& fixtures_;
  ClubAccounts& accounts_;
};

}  // namespace demo

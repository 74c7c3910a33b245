#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ClubAccounts.h"
#include "ClubPart.h"
#include "FixtureStore.h"

namespace demo {

// The driver groups as members change them in a run: who joined which group, and their posts.
class ClubGroups : public ClubPart {
 public:
  ClubGroups(FixtureStore& fixtures, const ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  // The groups' table (fixtures/groups.json): the cards, who has joined at the start,
  // the administrators, the members and the discussions, by group id.
  Json table() const;
  // Who is in which group now: the table's joins, changed by the run's joins and leaves.
  std::set<int>& joinedBy(const std::string& member, const Json& table);
  // A group's card as "community/viewgroup" answers it, for `member` (isapply).
  Json card(const Json& table, const Json& group, const std::string& member);
  // The members who joined `fid` during the run, newest first.
  std::vector<std::string> newcomers(int fid) const;
  int membersAdded(int fid) const;

  mutable std::mutex mutex_;
  // Each member's groups once the run has changed them (members not listed: the table's).
  std::map<std::string, std::set<int>> joined_;

  FixtureStore& fixtures_;
  const ClubAccounts& accounts_;
};

}  // namespace demo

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

// The members' friends as they keep them in a run.
class ClubFriends : public ClubPart {
 public:
  ClubFriends(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:

  mutable std::mutex mutex_;

  FixtureStore& fixtures_;
  ClubAccounts& accounts_;
};

}  // namespace demo

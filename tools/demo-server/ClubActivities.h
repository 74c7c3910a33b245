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

// The driver activities as members sign up for them in a run.
class ClubActivities : public ClubPart {
 public:
  ClubActivities(FixtureStore& fixtures, const ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  mutable std::mutex mutex_;

  FixtureStore& fixtures_;
  const ClubAccounts& accounts_;
};

}  // namespace demo

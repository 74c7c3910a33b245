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

// The driver activities as members sign up for them in a run: "activity/apply" checks the
// activity's own sign-up fields and records the sign-up per member, refusing a second one;
// "activity/index" shows each member which activities they joined, with the run's sign-ups
// counted in, and lists one category's activities for an `atype`.
class ClubActivities : public ClubPart {
 public:
  ClubActivities(FixtureStore& fixtures, const ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  // One member's sign-up: what was answered to each field, and the message.
  struct SignUp {
    Json userfield;
    std::string message;
  };

  Json apply(const Json& body, const std::string& member);
  // The activity record of the fixture with that id; nothing when there is none.
  std::optional<Json> activity(int tid) const;
  bool hasSignedUp(const Json& activity, int tid, const std::string& member) const;

  mutable std::mutex mutex_;
  // tid -> member uid -> the sign-up made in this run.
  std::map<int, std::map<std::string, SignUp>> signUps_;

  FixtureStore& fixtures_;
  const ClubAccounts& accounts_;
};

}  // namespace demo

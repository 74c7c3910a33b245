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

// The Pandel referral campaign as members use it in a run: its introduction
// (fixtures/pdl/index.json), the referrals each member makes ("pdl/apply": checked,
// stored with a result under review and written to the log) and the sending again of a
// kept result ("pdl/again", which counts the reminder on that referral).
class ClubReferrals : public ClubPart {
 public:
  ClubReferrals(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void reset() override;

 private:
  Json apply(const Json& body, const std::string& member);
  Json again(const Json& body, const std::string& member);

  mutable std::mutex mutex_;
  std::map<std::string, std::vector<Json>> referrals_;  // member uid -> results, first first
  int nextId_ = 1;

  FixtureStore& fixtures_;
  ClubAccounts& accounts_;
};

}  // namespace demo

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

// The members' cars as they change them in a run: the garage, the usual car, the service history.
class ClubCars : public ClubPart {
 public:
  ClubCars(FixtureStore& fixtures, const ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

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

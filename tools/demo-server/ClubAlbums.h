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

// The members' photo albums and their pictures as they keep them in a run: uploads are
// decoded from `picbit`, kept and served back as pictures.
class ClubAlbums : public ClubPart {
 public:
  ClubAlbums(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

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

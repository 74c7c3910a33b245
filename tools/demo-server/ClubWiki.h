#pragma once

#include <optional>
#include <string>

#include "ClubPart.h"
#include "FixtureStore.h"

namespace demo {

// The car encyclopedia (fixtures/kwiki.json): featured entries, picture sets, the
// category tree (one record without a parent, as the club's data has), each category's
// entries, an entry's body and the keyword search over titles, summaries and bodies. It
// is the same for every member and changes nothing.
class ClubWiki : public ClubPart {
 public:
  explicit ClubWiki(FixtureStore& fixtures) : fixtures_(fixtures) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void reset() override {}

 private:
  Json wiki() const;

  FixtureStore& fixtures_;
};

}  // namespace demo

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

// The cost books of the members' cars as they keep them in a run: every entry saved is
// stored, and the overview, the statistics and the entry list are computed from them.
class ClubCostBook : public ClubPart {
 public:
  ClubCostBook(FixtureStore& fixtures, ClubAccounts& accounts) : fixtures_(fixtures), accounts_(accounts) {}

  bool needsMember(const std::string& action, const Json& body) const override;
  std::optional<Json> answer(const std::string& action, const Json& body, const std::string& member) override;
  void amend(const std::string& action, const Json& body, const std::string& member, Json& reply) override;
  void reset() override;

 private:
  // One entry of a car's cost book, as an entry form saved it.
  struct CostEntry {
    int fid = 0;
    int carid = 0;
    std::string kind;   // the save action's act: "oil", "repair", "maintian"...
    std::string type;   // the category's name, as the entry list shows it
    double total = 0;   // the entry's amount
    long long dateline = 0;
    Json fields;        // the request as the form sent it, without the session's fields
  };

  // ---- the overview, statistics, the entry list and deleting an entry: "car/fee",
  // "car/report", "car/feelist", "car/delfee" (ClubCostBookRead.cpp) ----
  bool readNeedsMember(const std::string& action) const;
  std::optional<Json> answerRead(const std::string& action, const Json& body, const std::string& member);
  void resetRead();
  // Takes the books of the fixtures once per run (lock held).
  void loadBooks();

  // ---- saving entries: the thirteen categories' save actions and "car/last"
  // (ClubCostBookWrite.cpp) ----
  bool writeNeedsMember(const std::string& action) const;
  std::optional<Json> answerWrite(const std::string& action, const Json& body, const std::string& member);
  void resetWrite();

  // The member's entries over all their cars, oldest first (lock held; loads the books).
  std::vector<CostEntry>& entriesOf(const std::string& member);
  bool booksLoaded_ = false;
  std::map<std::string, std::vector<CostEntry>> books_;  // member uid -> entries
  int nextFid_ = 1;

  mutable std::mutex mutex_;

  FixtureStore& fixtures_;
  ClubAccounts& accounts_;
};

}  // namespace demo

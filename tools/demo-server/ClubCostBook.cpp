/*
 * Splits the cost-book requests between reading and writing and holds the books in common for
 * both.
 */
#include "ClubCostBook.h"

namespace demo {

bool ClubCostBook::needsMember(const std::string& action, const Json&) const {
  return readNeedsMember(action) || writeNeedsMember(action);
}

std::optional<ClubCostBook::Json> ClubCostBook::answer(const std::string& action, const Json& body, const std::string& member) {
  if (auto reply = answerRead(action, body, member)) return reply;
  return answerWrite(action, body, member);
}

std::vector<ClubCostBook::CostEntry>& ClubCostBook::entriesOf(const std::string& member) {
  loadBooks();
  return books_[member];
}

void ClubCostBook::amend(const std::string&, const Json&, const std::string&, Json&) {}

// The books and both halves are reset under one lock; clearing booksLoaded_ makes the next
// entriesOf load the fixture again.
void ClubCostBook::reset() {
  std::lock_guard lock(mutex_);
  resetRead();
  resetWrite();
  books_.clear();
  booksLoaded_ = false;
  nextFid_ = 1;
}

}  // namespace demo

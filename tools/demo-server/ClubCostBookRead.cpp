#include "ClubCostBook.h"

namespace demo {

bool ClubCostBook::readNeedsMember(const std::string&) const { return false; }

std::optional<ClubCostBook::Json> ClubCostBook::answerRead(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubCostBook::resetRead() {}

void ClubCostBook::loadBooks() { booksLoaded_ = true; }

}  // namespace demo

#include "ClubMall.h"

#include "ReplyTools.h"

namespace demo {

bool ClubMall::productNeedsMember(const std::string&) const { return false; }

std::optional<ClubMall::Json> ClubMall::answerProduct(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

}  // namespace demo

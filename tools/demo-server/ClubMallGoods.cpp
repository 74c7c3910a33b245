#include "ClubMall.h"

#include "ReplyTools.h"

namespace demo {

std::optional<ClubMall::Json> ClubMall::answerGoods(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

}  // namespace demo

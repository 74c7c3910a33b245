#include "ClubMall.h"

namespace demo {

bool ClubMall::consigneeNeedsMember(const std::string&) const { return false; }

std::optional<ClubMall::Json> ClubMall::answerConsignee(const std::string&, const Json&, const std::string&) {
  return std::nullopt;
}

void ClubMall::resetConsignees() {
  consignees_.clear();
  consigneesLoaded_ = false;
}

std::vector<ClubMall::Json>& ClubMall::consigneesOf(const std::string& member) {
  if (!consigneesLoaded_) {
    consigneesLoaded_ = true;
    const Json seed = fixtures_.file("mall/consignee.json").value_or(Json::object());
    for (const auto& [uid, list] : seed.items())
      for (const Json& address : list) consignees_[uid].push_back(address);
  }
  return consignees_[member];
}

std::optional<ClubMall::Json> ClubMall::defaultConsigneeOf(const std::string& member) {
  const auto& list = consigneesOf(member);
  for (const Json& address : list)
    if (address.value("default_id", 0) == 1) return address;
  if (!list.empty()) return list.front();
  return std::nullopt;
}

}  // namespace demo

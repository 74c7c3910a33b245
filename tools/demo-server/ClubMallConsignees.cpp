/*
 * Serves each member's delivery addresses from a map keyed by uid, which consigneesOf fills from
 * the mall/consignee.json fixture on first use. answerConsignee and defaultConsigneeOf both read
 * through it, and resetConsignees empties the map so that the next read loads the fixture again.
 */
#include "ClubMall.h"

namespace demo {

bool ClubMall::consigneeNeedsMember(const std::string& action) const { return action == "flow/consignee"; }

// The member's address list, as checkout shows its default; the address actions come with the address book.
std::optional<ClubMall::Json> ClubMall::answerConsignee(const std::string& action, const Json&,
                                                        const std::string& member) {
  if (action != "flow/consignee") return std::nullopt;
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  for (const Json& address : consigneesOf(member)) list.push_back(address);
  return Json{{"array", list}};
}

void ClubMall::resetConsignees() {
  consignees_.clear();
  consigneesLoaded_ = false;
}

// Call with mutex_ held, as answerConsignee does: the call may load the map, and indexing a uid
// without addresses adds an empty list for it.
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

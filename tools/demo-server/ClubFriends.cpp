/*
 * Lists a member's friends and deletes some of them on request. Each member's list is copied from
 * the fixture on first use and lives in friends_ from then on, so deletions last until reset() and
 * the fixture stays as it was. friends_ is used only under mutex_, which answer() takes before
 * calling friendsOf.
 */
#include "ClubFriends.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "ReplyTools.h"

namespace demo {

namespace {

const char* const kList = "friends/myfriends";
const char* const kDelete = "friends/delmyfriends";

// The fuids field: user ids in decimal joined by ","; a part that is not a whole number names nobody.
std::set<long long> fuidsOf(const std::string& fuids) {
  std::set<long long> out;
  std::stringstream in(fuids);
  std::string part;
  // Parts of up to 18 digits always fit a long long, so stoll below cannot throw. "12,x,34" gives
  // 12 and 34.
  while (std::getline(in, part, ',')) {
    if (part.empty() || part.size() > 18 ||
        !std::all_of(part.begin(), part.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
      continue;
    out.insert(std::stoll(part));
  }
  return out;
}

long long fuidOf(const ClubPart::Json& f) {
  const auto it = f.find("fuid");
  return it != f.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

}  // namespace

bool ClubFriends::needsMember(const std::string& action, const Json&) const {
  return action == kList || action == kDelete;
}

std::vector<ClubPart::Json>& ClubFriends::friendsOf(const std::string& member, const Json& fixture) {
  auto it = friends_.find(member);
  // A list emptied by deletions still counts as present and is not filled again.
  if (it != friends_.end()) return it->second;
  std::vector<Json>& mine = friends_[member];
  const Json all = fixture.value("friends", Json::object());
  if (all.contains(member) && all[member].is_array())
    for (const Json& f : all[member])
      if (f.is_object()) mine.push_back(f);
  return mine;
}

std::optional<ClubPart::Json> ClubFriends::answer(const std::string& action, const Json& body,
                                                  const std::string& member) {
  if (action != kList && action != kDelete) return std::nullopt;
  const Json fixture = fixtures_.action("friends", "myfriends").value_or(Json::object());
  std::lock_guard lock(mutex_);
  std::vector<Json>& mine = friendsOf(member, fixture);
  Json out = Json::object();
  if (action == kDelete) {
    const std::set<long long> gone = fuidsOf(reply::text(body, "fuids"));
    if (gone.empty()) return reply::refusal(fixture.value("none", "请选择要删除的好友"));
    // Taken before erasing, so the log shows how many friends really went, not how many ids were
    // sent.
    const std::size_t before = mine.size();
    std::erase_if(mine, [&](const Json& f) { return gone.count(fuidOf(f)) > 0; });
    accounts_.log().note("friends removed", {{"member", member}, {"count", before - mine.size()}});
    out["return"] = fixture.value("deleted", "已删除好友");
  }
  // Both actions end here, so a deletion also answers with the friends that remain.
  out["myaccount"] = Json{{"lists", Json(mine)}};
  return out;
}

void ClubFriends::reset() {
  std::lock_guard lock(mutex_);
  friends_.clear();
}

}  // namespace demo

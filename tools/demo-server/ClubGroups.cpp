/*
 * Answers the club's group actions by laying the run's joins and leaves over a table that is only
 * read. answer() takes its own copy of the table, finds the group that `fid` names and builds a
 * list, a card or a page of discussions from it. The sets in joined_ are all that changes: they
 * start as copies of the table's joins, and member counts come from comparing the two. The helpers
 * that use joined_ take no lock, so answer() holds mutex_ around them.
 */
#include "ClubGroups.h"

#include <algorithm>

#include "ReplyTools.h"

namespace demo {

namespace {

const char* const kHot = "community/hotgroup";
const char* const kMine = "community/mygroup";
const char* const kView = "community/viewgroup";
const char* const kJoin = "community/joingroup";
const char* const kOut = "community/outgroup";
const char* const kPeople = "community/listgroup";
const char* const kThreads = "community/listthread";

using Json = ClubPart::Json;

// The group `fid` of the table, or null; it points into the table itself.
const Json* groupOf(const Json& table, int fid) {
  if (!table.contains("groups") || !table["groups"].is_array()) return nullptr;
  for (const Json& g : table["groups"])
    if (g.value("fid", 0) == fid) return &g;
  return nullptr;
}

// A group as the lists show it.
Json rowOf(const Json& group, int membernum) {
  return Json{{"fid", group.value("fid", 0)},
              {"name", group.value("name", "")},
              {"description", group.value("description", "")},
              {"icon", group.value("icon", "")},
              {"membernum", membernum}};
}

// Entries that are not integers are skipped, and a member the table does not name gets an empty
// set.
std::set<int> tableJoins(const Json& table, const std::string& member) {
  std::set<int> joins;
  const Json byMember = table.value("joined", Json::object());
  if (byMember.contains(member))
    for (const Json& fid : byMember[member])
      if (fid.is_number_integer()) joins.insert(fid.get<int>());
  return joins;
}

}  // namespace

// These three read or change the set kept under the member's uid. A visitor may use the rest, and
// card() then answers isapply 0.
bool ClubGroups::needsMember(const std::string& action, const Json&) const {
  return action == kMine || action == kJoin || action == kOut;
}

Json ClubGroups::table() const { return fixtures_.file("groups.json").value_or(Json::object()); }

// The first ask copies the table's joins; from then on the copy decides for this member, and a
// caller changes it through the returned reference. Adding other members to the map leaves that
// reference valid.
std::set<int>& ClubGroups::joinedBy(const std::string& member, const Json& table) {
  auto it = joined_.find(member);
  if (it == joined_.end()) it = joined_.emplace(member, tableJoins(table, member)).first;
  return it->second;
}

int ClubGroups::membersAdded(int fid) const {
  // The table's count holds the table's joins; the run adds or takes away the changed ones.
  int added = 0;
  const Json t = table();
  // (joined_ holds only members whose groups the run asked about or changed.)
  for (const auto& [member, joins] : joined_) {
    // A member whom the table puts in group 3 and who leaves it counts 0 - 1 = -1, a new one 1 - 0
    // = 1, and one who was only looked up 0. With two joining and one leaving, a membernum of 120
    // is shown as 121.
    const bool now = joins.count(fid) > 0;
    const bool before = tableJoins(t, member).count(fid) > 0;
    added += int(now) - int(before);
  }
  return added;
}

std::vector<std::string> ClubGroups::newcomers(int fid) const {
  std::vector<std::string> uids;
  const Json t = table();
  for (const auto& [member, joins] : joined_)
    if (joins.count(fid) && !tableJoins(t, member).count(fid)) uids.push_back(member);
  return uids;
}

Json ClubGroups::card(const Json& table, const Json& group, const std::string& member) {
  const int fid = group.value("fid", 0);
  // The empty uid is tested first so that a visitor gets no entry in joined_. A member may get one
  // here, but it equals the table's joins and so leaves membersAdded() unchanged.
  const bool in = !member.empty() && joinedBy(member, table).count(fid) > 0;
  return Json{{"name", group.value("name", "")},
              {"description", group.value("description", "")},
              {"icon", group.value("icon", "")},
              {"dateline", group.value("dateline", 0)},
              {"membernum", group.value("membernum", 0) + membersAdded(fid)},
              {"commoncredits", group.value("commoncredits", 0)},
              {"posts", group.value("posts", 0)},
              {"ranking", group.value("ranking", 0)},
              {"moderators", {{"username", group.value("owner", "")}}},
              {"isapply", in ? 1 : 0}};
}

std::optional<Json> ClubGroups::answer(const std::string& action, const Json& body, const std::string& member) {
  const bool ours = action == kHot || action == kMine || action == kView || action == kJoin || action == kOut ||
                    action == kPeople || action == kThreads;
  if (!ours) return std::nullopt;
  const Json t = table();
  const std::optional<int> fid = reply::intOf(body, "fid");
  // `group` points into `t`, so `t` has to live and stay unchanged until the reply is built.
  // Without a `fid` it is null, which the two lists ignore.
  const Json* group = fid ? groupOf(t, *fid) : nullptr;
  // A board's threads are the forum's; only a group's discussion is answered here.
  if (action == kThreads && !group) return std::nullopt;

  std::lock_guard lock(mutex_);
  const Json refusals = t.value("refusals", Json::object());
  if (action == kHot || action == kMine) {
    Json rows = Json::array();
    const Json all = t.value("groups", Json::array());
    // The groups are sorted in a copy, lowest ranking first; equal rankings keep the table's
    // order, and a group without one counts as 0.
    std::vector<Json> groups(all.begin(), all.end());
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Json& a, const Json& b) { return a.value("ranking", 0) < b.value("ranking", 0); });
    const std::set<int> mine = action == kMine ? joinedBy(member, t) : std::set<int>{};
    for (const Json& g : groups) {
      const int id = g.value("fid", 0);
      if (action == kMine && !mine.count(id)) continue;
      rows.push_back(rowOf(g, g.value("membernum", 0) + membersAdded(id)));
    }
    // The member's own groups come under "date", as the club server sends them.
    return Json{{action == kMine ? "date" : "array", rows}};
  }
  if (!group) return reply::refusal(refusals.value("unknown", "圈子不存在"));
  if (action == kView) return Json{{"array", card(t, *group, member)}};
  if (action == kJoin || action == kOut) {
    // The change goes straight into the set in joined_, so the card built afterwards shows it:
    // joining a group shown with 50 members answers membernum 51 and isapply 1.
    std::set<int>& joins = joinedBy(member, t);
    const bool in = joins.count(*fid) > 0;
    if (action == kJoin && in) return reply::refusal(refusals.value("join", "您已经加入该圈子"));
    if (action == kOut && !in) return reply::refusal(refusals.value("out", "您还没有加入该圈子"));
    if (action == kJoin)
      joins.insert(*fid);
    else
      joins.erase(*fid);
    return Json{{"array", card(t, *group, member)}};
  }
  const std::string key = std::to_string(*fid);
  if (action == kPeople) {
    Json members = Json::array();
    // Who joined in this run stands first, as the newest members.
    for (const std::string& uid : newcomers(*fid))
      if (const std::optional<Json> profile = accounts_.profileOf(uid))
        members.push_back({{"uid", profile->value("uid", Json())},
                           {"username", profile->value("username", "")},
                           {"userimg", profile->value("userimg", "")}});
    const Json listed = t.value("member", Json::object()).value(key, Json::array());
    for (const Json& m : listed) members.push_back(m);
    return Json{{"array", {{"admin", t.value("admin", Json::object()).value(key, Json::array())}, {"member", members}}}};
  }
  // A group's discussion, newest first, a page at a time.
  Json threads = t.value("threads", Json::object()).value(key, Json::array());
  std::stable_sort(threads.begin(), threads.end(),
                   [](const Json& a, const Json& b) { return a.value("dateline", 0) > b.value("dateline", 0); });
  // Sorting comes before paging, or each page would be in order only within itself.
  Json out{{"array", threads}};
  reply::page(out, body);
  return out;
}

void ClubGroups::amend(const std::string&, const Json&, const std::string&, Json&) {}

// With no sets left, each member starts again from the table's joins at the next ask.
void ClubGroups::reset() {
  std::lock_guard lock(mutex_);
  joined_.clear();
}

}  // namespace demo

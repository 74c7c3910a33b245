/*
 * Lets members sign up for the club's activities and keeps those sign-ups in memory for the run.
 * The activities come from the fixtures, which are only read. A sign-up is checked against the
 * activity's own list of fields and then stored by activity and member; amend() later merges the
 * stored ones into the index listing. The mutex covers the stored sign-ups, and apply() and
 * amend() both hold it when they ask whether a member is signed up.
 */
#include "ClubActivities.h"

#include <algorithm>

#include "ReplyTools.h"

namespace demo {

namespace {

constexpr const char* kApply = "activity/apply";
constexpr const char* kIndex = "activity/index";

constexpr const char* kTaken = "报名成功";
constexpr const char* kTwice = "您已经报名过该活动";
constexpr const char* kNoActivity = "该活动不存在或已结束";
constexpr const char* kFieldsMissing = "报名信息格式错误";
constexpr const char* kEmptyPrefix = "请填写";

// Who signed up before the run, as the fixture lists them; never sent to the app.
constexpr const char* kFixtureMembers = "applied";

// A missing or malformed list means that nobody signed up before the run.
bool listsMember(const nlohmann::ordered_json& activity, const std::string& member) {
  const auto it = activity.find(kFixtureMembers);
  if (it == activity.end() || !it->is_array()) return false;
  return std::any_of(it->begin(), it->end(), [&](const auto& uid) { return reply::uidText(uid) == member; });
}

}  // namespace

bool ClubActivities::needsMember(const std::string& action, const Json&) const { return action == kApply; }

// Any action but the sign-up gives nullopt, so the index gets its changes through amend() instead.
std::optional<ClubActivities::Json> ClubActivities::answer(const std::string& action, const Json& body,
                                                           const std::string& member) {
  if (action != kApply) return std::nullopt;
  return apply(body, member);
}

// Returns a copy of the entry, or nullopt when the index is unusable or has no such tid.
std::optional<ClubActivities::Json> ClubActivities::activity(int tid) const {
  const std::optional<Json> index = fixtures_.action("activity", "index");
  if (!index || !index->contains("array") || !(*index)["array"].is_array()) return std::nullopt;
  for (const Json& a : (*index)["array"])
    if (reply::intOf(a, "tid") == tid) return a;
  return std::nullopt;
}

// The caller must hold mutex_. Without a member the answer is false, so a listing asked for with
// no login shows nothing as signed up.
bool ClubActivities::hasSignedUp(const Json& activity, int tid, const std::string& member) const {
  if (member.empty()) return false;
  if (listsMember(activity, member)) return true;
  const auto it = signUps_.find(tid);
  return it != signUps_.end() && it->second.count(member) > 0;
}

ClubActivities::Json ClubActivities::apply(const Json& body, const std::string& member) {
  const std::optional<int> tid = reply::intOf(body, "tid");
  const std::optional<Json> found = tid ? activity(*tid) : std::nullopt;
  if (!found) return reply::refusal(kNoActivity);
  const auto sent = body.find("userfield");
  if (sent == body.end() || !sent->is_array()) return reply::refusal(kFieldsMissing);
  // Every field the activity asks for must come, by its id, with some text; blanks count as text.
  Json answered = Json::object();
  // Turns the sent list into a lookup by field id. When an id comes twice, the later value counts.
  for (const Json& entry : *sent)
    if (entry.is_object() && entry.contains("userfield")) answered[reply::text(entry, "userfield")] = reply::text(entry, "value");
  // Goes in the activity's order, so the refusal names the first field left empty, its title
  // following 请填写. An activity without `ufield` asks for nothing.
  for (const Json& field : found->value("ufield", Json::array())) {
    const std::string id = reply::text(field, "fieldid");
    if (!answered.contains(id) || answered[id].get<std::string>().empty())
      return reply::refusal(kEmptyPrefix + reply::text(field, "title"));
  }
  // The check for an earlier sign-up and the storing share this lock, so two requests at once
  // cannot both be taken.
  std::lock_guard lock(mutex_);
  if (hasSignedUp(*found, *tid, member)) return reply::refusal(kTwice);
  signUps_[*tid][member] = SignUp{*sent, reply::text(body, "message")};
  return Json{{"return", kTaken}};
}

void ClubActivities::amend(const std::string& action, const Json& body, const std::string& member, Json& listing) {
  if (action != kIndex || !listing.contains("array") || !listing["array"].is_array()) return;
  const std::optional<int> atype = reply::intOf(body, "atype");
  std::lock_guard lock(mutex_);
  Json shown = Json::array();
  for (Json a : listing["array"]) {
    if (!a.is_object()) continue;
    // Without an `atype` in the request every activity stays. With one, an entry that has no
    // `atype` of its own is dropped too.
    if (atype && reply::intOf(a, "atype") != atype) continue;
    const int tid = reply::intOf(a, "tid").value_or(0);
    const auto run = signUps_.find(tid);
    const int newOnes = run == signUps_.end() ? 0 : int(run->second.size());
    // Only the run's sign-ups are added to the fixture's number: 12 there and 3 new ones show 15.
    a["applynumber"] = reply::intOf(a, "applynumber").value_or(0) + newOnes;
    a["isapply"] = hasSignedUp(a, tid, member) ? 1 : 0;
    // Has to follow hasSignedUp, which reads this list from the same copy.
    a.erase(kFixtureMembers);
    shown.push_back(std::move(a));
  }
  listing["array"] = std::move(shown);
}

// Members listed in the fixtures still count as signed up afterwards; only the run's own entries
// go.
void ClubActivities::reset() {
  std::lock_guard lock(mutex_);
  signUps_.clear();
}

}  // namespace demo

/*
 * Answers the referral campaign: its introduction comes straight from a fixture, while apply and
 * again work on the results kept per member in referrals_. answer takes mutex_ before it calls
 * either of them, and neither locks for itself. apply checks a recommendation, stores it and logs
 * it; again finds a stored one by its applyid and counts a further reminder on it.
 */
#include "ClubReferrals.h"

#include <algorithm>
#include <cctype>

#include "ReplyTools.h"

namespace demo {

namespace {

// The length is tested first, so s[0] is not read from an empty text. The cast matters because
// std::isdigit is undefined for negative char values, which UTF-8 bytes can be.
bool isMobile(const std::string& s) {
  return s.size() == 11 && s[0] == '1' &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The fields of a recommendation the club needs, with the refusal when one is empty.
struct Needed {
  const char* key;
  const char* refusal;
};
// The order counts: apply reports the first empty field in this sequence, so a blank form is asked
// for comusername first.
constexpr Needed kNeeded[] = {
    {"comusername", "请填写推荐车主姓名"},       {"commobile", "请先绑定手机号码"},
    {"comcar", "请选择您的车辆"},                {"prospectivename", "请填写意向购车人姓名"},
    {"prospectivemobile", "请填写意向购车人手机号码"}, {"prospectiveemail", "请填写意向购车人电子邮箱"},
    {"prospectivezipcode", "请填写意向购车人邮政编码"}, {"address", "请填写意向购车人详细地址"},
    {"dealer_id", "请选择经销商"},
};

}  // namespace

bool ClubReferrals::needsMember(const std::string& action, const Json&) const {
  return action == "pdl/apply" || action == "pdl/again";
}

std::optional<ClubReferrals::Json> ClubReferrals::answer(const std::string& action, const Json& body,
                                                         const std::string& member) {
  // Answered before the lock, since it touches none of the state members change.
  if (action == "pdl/index") return fixtures_.file("pdl/index.json").value_or(Json{{"array", Json::object()}});
  // Held for the whole of apply, so no other request can add the same prospective buyer between
  // its search and its insertion.
  std::lock_guard lock(mutex_);
  if (action == "pdl/apply") return apply(body, member);
  if (action == "pdl/again") return again(body, member);
  return std::nullopt;
}

// Every check comes before the first change: a refused recommendation takes no id, stores nothing
// and writes no log line.
ClubReferrals::Json ClubReferrals::apply(const Json& body, const std::string& member) {
  for (const auto& needed : kNeeded)
    if (reply::text(body, needed.key).empty()) return reply::refusal(needed.refusal);
  const std::string prospective = reply::text(body, "prospectivemobile");
  if (!isMobile(prospective)) return reply::refusal("请输入正确的意向购车人手机号码");
  // Both must be readable as integers here, because the result below dereferences them unchecked.
  if (!reply::intOf(body, "brand") || !reply::intOf(body, "carsets"))
    return reply::refusal("请选择意向车型");
  // One recommendation per prospective buyer, whoever made it.
  for (const auto& [uid, made] : referrals_)
    for (const Json& earlier : made)
      if (earlier.value("prospectivemobile", "") == prospective)
        return reply::refusal("该意向购车人已被推荐过，同一位意向购车人只能被推荐一次");
  // The first recommendation after a start or reset gets id 1 and so applyid 7001.
  const int id = nextId_++;
  Json result{{"applyid", 7000 + id},
              {"comusername", reply::text(body, "comusername")},
              {"commobile", reply::text(body, "commobile")},
              {"prospectivename", reply::text(body, "prospectivename")},
              {"prospectivemobile", prospective},
              {"brand", *reply::intOf(body, "brand")},
              {"carsets", *reply::intOf(body, "carsets")},
              {"dealer_id", reply::text(body, "dealer_id")},
              {"status", "待审核"},
              {"times", 1},
              {"dateline", reply::nowSeconds()}};
  referrals_[member].push_back(result);
  accounts_.log().note("推荐购车 " + reply::text(body, "prospectivename") + " " + prospective,
                       Json{{"action", "pdl/apply"}, {"uid", member}, {"applyid", 7000 + id}});
  return Json{{"return", "推荐信息已提交"}, {"array", result}};
}

// Searches the calling member's results alone, so another member's applyid gets the same refusal
// as an unknown one. find is used so that asking does not create an empty entry.
ClubReferrals::Json ClubReferrals::again(const Json& body, const std::string& member) {
  const auto id = reply::intOf(body, "applyid");
  auto mine = referrals_.find(member);
  if (!id || mine == referrals_.end()) return reply::refusal("没有找到您的推荐记录");
  // Taken by reference: the new count and time must land in the stored result, not in a copy.
  for (Json& kept : mine->second)
    if (kept.value("applyid", 0) == *id) {
      kept["times"] = kept.value("times", 1) + 1;
      kept["dateline"] = reply::nowSeconds();
      accounts_.log().note("再次推荐 " + std::to_string(*id), Json{{"action", "pdl/again"}, {"uid", member}, {"applyid", *id}});
      return Json{{"return", "推荐信息已再次提交"}, {"array", kept}};
    }
  return reply::refusal("没有找到您的推荐记录");
}

void ClubReferrals::reset() {
  std::lock_guard lock(mutex_);
  referrals_.clear();
  nextId_ = 1;
}

}  // namespace demo

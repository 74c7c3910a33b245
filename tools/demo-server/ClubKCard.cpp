#include "ClubKCard.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "ReplyTools.h"

namespace demo {

namespace {

bool isMobile(const std::string& s) {
  return s.size() == 11 && s[0] == '1' && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace

bool ClubKCard::needsMember(const std::string& action, const Json&) const {
  return action == "kcard/index" || action == "kcard/msg" || action == "kcard/newapply";
}

std::optional<ClubKCard::Json> ClubKCard::answer(const std::string& action, const Json& body, const std::string& member) {
  if (action == "kcard/about") return fixtures_.file("kcard/about.json").value_or(Json{{"about", ""}});
  std::lock_guard lock(mutex_);
  if (action == "kcard/index") {
    const auto it = cards_.find(member);
    return Json{{"array", Json::array({{{"mycards", it == cards_.end() ? Json::array() : Json(it->second)}}})}};
  }
  if (action == "kcard/msg") return sendCode(body, member);
  if (action == "kcard/newapply") return apply(body, member);
  return std::nullopt;
}

ClubKCard::Json ClubKCard::sendCode(const Json& body, const std::string& member) {
  const std::string mobile = reply::text(body, "mobile");
  if (!isMobile(mobile)) return reply::error(reply::refusal("请输入正确的手机号码"));
  codes_[member] = {mobile, accounts_.issueCode("kcard/msg", mobile, "K卡申领")};
  return Json{{"return", "短信已发送"}};
}

ClubKCard::Json ClubKCard::apply(const Json& body, const std::string& member) {
  if (cardInForce(member)) return reply::error(reply::refusal("您已持有Kavlo K卡，无需重复申领"));
  const std::string mobile = reply::text(body, "mobile");
  const std::string code = reply::text(body, "code");
  const auto sent = codes_.find(member);
  if (sent == codes_.end() || sent->second.mobile != mobile || sent->second.code != code || code.empty())
    return reply::error(reply::refusal("验证码错误，请重新获取"));
  codes_.erase(sent);
  const int id = nextCardId_++;
  char number[24];
  std::snprintf(number, sizeof number, "KV62080086%06d", id);
  cards_[member].push_back(Json{{"card_id", 5000 + id},
                                {"used_time", today()},
                                {"card_number", number},
                                {"card_type", "虚拟K卡"},
                                {"card_status", "已申领"}});
  accounts_.log().note("K卡申领 " + std::string(number), Json{{"action", "kcard/newapply"}, {"uid", member}, {"card", number}});
  return Json{{"return", "K卡申领成功"}};
}

const ClubKCard::Json* ClubKCard::cardInForce(const std::string& member) const {
  const auto it = cards_.find(member);
  if (it == cards_.end()) return nullptr;
  for (const Json& card : it->second)
    if (card.value("card_status", "") != "已作废") return &card;
  return nullptr;
}

void ClubKCard::reset() {
  std::lock_guard lock(mutex_);
  cards_.clear();
  codes_.clear();
  nextCardId_ = 1;
}

}  // namespace demo

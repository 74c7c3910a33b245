/*
 * Takes a member's K卡 from application to activation and replacement, all in memory for one run.
 * sendCode() stores a code that apply() needs; apply() makes a card and a second code through
 * newCard(); activate() uses up that second code; replace() voids the card in force and makes
 * another in its place. answer() takes mutex_ for all of these, and they rely on it. Since apply()
 * refuses while a card is in force and replace() voids before adding, a member has at most one
 * card in force.
 */
#include "ClubKCard.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <utility>

#include "ReplyTools.h"

namespace demo {

namespace {

// The length is tested before s[0] is read. The cast is needed because isdigit() is undefined for
// most negative values, which the bytes of Chinese text can be as plain char.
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
  return action == "kcard/index" || action == "kcard/msg" || action == "kcard/newapply" || action == "kcard/active" ||
         action == "kcard/credit" || action == "kcard/oldapply";
}

std::optional<ClubKCard::Json> ClubKCard::answer(const std::string& action, const Json& body, const std::string& member) {
  // The introduction touches no run state, so it is answered ahead of the lock.
  if (action == "kcard/about") return fixtures_.file("kcard/about.json").value_or(Json{{"about", ""}});
  std::lock_guard lock(mutex_);
  if (action == "kcard/index") {
    const auto it = cards_.find(member);
    return Json{{"array", Json::array({{{"mycards", it == cards_.end() ? Json::array() : Json(it->second)}}})}};
  }
  if (action == "kcard/msg") return sendCode(body, member);
  if (action == "kcard/newapply") return apply(body, member);
  if (action == "kcard/active") return activate(body, member);
  if (action == "kcard/credit") return Json{{"return", kReplacementCoins}};
  if (action == "kcard/oldapply") return replace(body, member);
  return std::nullopt;
}

ClubKCard::Json ClubKCard::sendCode(const Json& body, const std::string& member) {
  const std::string mobile = reply::text(body, "mobile");
  if (!isMobile(mobile)) return reply::refusal("请输入正确的手机号码");
  // A new code replaces the member's last one. The number is kept beside it because apply()
  // accepts the code only with the mobile it was issued for.
  codes_[member] = {mobile, accounts_.issueCode("kcard/msg", mobile, "K卡申领")};
  return Json{{"return", "短信已发送"}};
}

ClubKCard::Json ClubKCard::apply(const Json& body, const std::string& member) {
  if (cardInForce(member)) return reply::refusal("您已持有Kavlo K卡，无需重复申领");
  const std::string mobile = reply::text(body, "mobile");
  const std::string code = reply::text(body, "code");
  const auto sent = codes_.find(member);
  // A wrong try leaves the stored code in place for another; the erase after a right one makes it
  // good for a single card.
  if (sent == codes_.end() || sent->second.mobile != mobile || sent->second.code != code || code.empty())
    return reply::refusal("验证码错误，请重新获取");
  codes_.erase(sent);
  const Json card = newCard("kcard/newapply", "虚拟K卡", "已申领");
  cards_[member].push_back(card);
  accounts_.log().note("K卡申领 " + card.value("card_number", ""),
                       Json{{"action", "kcard/newapply"}, {"uid", member}, {"card", card["card_number"]}});
  return Json{{"return", "K卡申领成功"}};
}

ClubKCard::Json ClubKCard::newCard(const std::string& action, const std::string& type, const std::string& status) {
  // The counter serves all members, so no two cards of a run share a number. The first gets
  // card_id 5001 and number KV62080086000001; even the largest int fits the 24 bytes.
  const int id = nextCardId_++;
  char number[24];
  std::snprintf(number, sizeof number, "KV62080086%06d", id);
  Json card{{"card_id", 5000 + id}, {"used_time", today()}, {"card_number", number}, {"card_type", type},
            {"card_status", status}};
  // The code that comes with the card (printed on its letter) is for the member alone: here, the log.
  cardCodes_[number] = accounts_.issueCode(action, number, "K卡激活码");
  return card;
}

ClubKCard::Json ClubKCard::activate(const Json& body, const std::string& member) {
  const std::string number = reply::text(body, "num");
  const std::string code = reply::text(body, "code");
  const std::string mycar = reply::text(body, "mycar");
  auto& cards = cards_[member];
  const auto card = std::find_if(cards.begin(), cards.end(),
                                 [&](const Json& c) { return c.value("card_number", "") == number; });
  if (number.empty() || card == cards.end()) return reply::refusal("K卡卡号不存在，请核对后再试");
  const std::string status = card->value("card_status", "");
  // The status is tested before the code because activating or voiding a card drops its code, and
  // the member would then be told of a wrong code instead.
  if (status == "已作废") return reply::refusal("该K卡已作废");
  if (status == "已激活") return reply::refusal("该K卡已激活，无需重复激活");
  const auto expected = cardCodes_.find(number);
  if (code.empty() || expected == cardCodes_.end() || expected->second != code)
    return reply::refusal("K卡验证码错误");
  // The car is the last test, so a wrong choice still leaves the activation code usable.
  if (!ownsCar(member, mycar)) return reply::refusal("请选择您的爱车");
  cardCodes_.erase(expected);
  (*card)["card_status"] = "已激活";
  (*card)["used_time"] = today();
  accounts_.log().note("K卡激活 " + number, Json{{"action", "kcard/active"}, {"uid", member}, {"card", number}, {"mycar", mycar}});
  return Json{{"return", "激活成功"}};
}

ClubKCard::Json ClubKCard::replace(const Json& body, const std::string& member) {
  Json* old = cardInForce(member);
  if (!old) return reply::refusal("您还没有可补领的K卡");
  const std::string owner = reply::text(body, "carowner");
  const std::string mobile = reply::text(body, "mobile");
  const std::string province = reply::text(body, "province");
  const std::string city = reply::text(body, "city");
  const std::string district = reply::text(body, "district");
  const std::string address = reply::text(body, "address");
  const auto reason = reply::intOf(body, "applyreason");
  if (owner.empty()) return reply::refusal("请输入车主姓名");
  if (!isMobile(mobile)) return reply::refusal("请输入正确的手机号码");
  if (province.empty() || city.empty() || district.empty() || address.empty())
    return reply::refusal("请填写完整的物流地址");
  if (!reason || (*reason != 1 && *reason != 2)) return reply::refusal("请选择申请缘由");
  // Every refusal lies above this point, so a request turned down leaves the old card in force.
  // The number is copied because the insert below may move the cards and leave `old` dangling.
  const std::string oldNumber = old->value("card_number", "");
  (*old)["card_status"] = "已作废";
  cardCodes_.erase(oldNumber);
  // The new card is the member's card in force, so it is listed first.
  const Json card = newCard("kcard/oldapply", "实体K卡", "已补领");
  auto& cards = cards_[member];
  cards.insert(cards.begin(), card);
  std::string to = province;
  to += city;
  to += district;
  to += address;
  accounts_.log().note("K卡补领 " + card.value("card_number", ""),
                       Json{{"action", "kcard/oldapply"}, {"uid", member}, {"old", oldNumber},
                            {"card", card.value("card_number", "")}, {"applyreason", *reason},
                            {"coins", kReplacementCoins}, {"carowner", owner}, {"mobile", mobile}, {"address", to}});
  return Json{{"return", "补卡成功"}};
}

bool ClubKCard::ownsCar(const std::string& member, const std::string& mycar) const {
  // Only the first dash divides: 12-AB-34 is carid 12 and plate AB-34. The fixture's carid is
  // compared as JSON text, where the number 12 reads 12.
  const auto dash = mycar.find('-');
  if (dash == std::string::npos) return false;
  const std::string carid = mycar.substr(0, dash);
  const std::string plate = mycar.substr(dash + 1);
  const auto cars = fixtures_.file("cars.json");
  if (!cars) return false;
  for (const auto& car : cars->value("members", Json::object()).value(member, Json::array()))
    if (car.contains("carid") && car["carid"].dump() == carid && car.value("caridnum", "") == plate) return true;
  return false;
}

const ClubKCard::Json* ClubKCard::cardInForce(const std::string& member) const {
  const auto it = cards_.find(member);
  if (it == cards_.end()) return nullptr;
  for (const Json& card : it->second)
    if (card.value("card_status", "") != "已作废") return &card;
  return nullptr;
}

// as_const() picks the const overload; without it this would call itself without end. Taking const
// off is allowed because *this is not const here.
ClubKCard::Json* ClubKCard::cardInForce(const std::string& member) {
  return const_cast<Json*>(std::as_const(*this).cardInForce(member));
}

// Card numbers begin again at 1, so the codes kept by number have to go along with the cards.
void ClubKCard::reset() {
  std::lock_guard lock(mutex_);
  cards_.clear();
  codes_.clear();
  cardCodes_.clear();
  nextCardId_ = 1;
}

}  // namespace demo

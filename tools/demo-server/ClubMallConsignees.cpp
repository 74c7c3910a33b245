#include <algorithm>
#include <array>

#include "ClubMall.h"
#include "ReplyTools.h"

namespace demo {
namespace {

using Json = nlohmann::ordered_json;
using reply::intOf;

// The texts of an address as the app sends them; a missing one is kept empty.
constexpr std::array<const char*, 8> kTextFields = {"consignee", "email", "address",       "zipcode",
                                                    "tel",       "mobile", "sign_building", "best_time"};
constexpr std::array<const char*, 3> kRegionFields = {"province", "city", "district"};
// The addresses the run adds take ids from here on, above the seeded ones.
constexpr int kFirstNewAddressId = 3201;

bool isConsigneeAction(const std::string& action) {
  return action == "flow/consignee" || action == "flow/addconsignee" || action == "flow/ediconsignee" ||
         action == "flow/delconsignee" || action == "flow/setconsignee";
}

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

Json listReply(const std::vector<Json>& list) { return Json{{"array", Json(list)}}; }

}  // namespace

bool ClubMall::consigneeNeedsMember(const std::string& action) const { return isConsigneeAction(action); }

std::optional<ClubMall::Json> ClubMall::answerConsignee(const std::string& action, const Json& body,
                                                        const std::string& member) {
  if (!isConsigneeAction(action)) return std::nullopt;

  // The region the address goes to: each level one of the entries listed under the one above.
  const Json regions = fixtures_.action("general", "district").value_or(Json::object()).value("cases", Json::object());
  auto listedUnder = [&](int parent, int id) {
    const auto it = regions.find(std::to_string(parent));
    if (it == regions.end()) return false;
    for (const auto& entry : it->value("array", Json::array()))
      if (reply::intOf(entry, "id") == id) return true;
    return false;
  };
  // The club's checks of an address's fields; the refusal's text, or nothing when they pass.
  auto refusalOf = [&](const Json& address) -> std::optional<std::string> {
    if (address.value("consignee", "").empty()) return "收货人姓名不能为空";
    if (address.value("address", "").empty()) return "详细地址不能为空";
    const std::string mobile = address.value("mobile", "");
    if (mobile.empty()) return "手机号码不能为空";
    if (mobile.size() != 11 || !allDigits(mobile)) return "手机号码格式不正确";
    const std::string email = address.value("email", "");
    if (!email.empty() && email.find('@') == std::string::npos) return "电子邮件格式不正确";
    int parent = 0;
    for (const char* field : kRegionFields) {
      const int id = address.value(field, 0);
      if (id <= 0 || !listedUnder(parent, id)) return "请选择配送区域";
      parent = id;
    }
    return std::nullopt;
  };
  // The request's fields over an address record.
  auto fill = [&](Json& address) {
    for (const char* field : kTextFields)
      if (body.contains(field)) address[field] = reply::text(body, field);
    for (const char* field : kRegionFields)
      if (body.contains(field)) address[field] = intOf(body, field).value_or(0);
  };

  std::lock_guard lock(mutex_);
  auto& mine = consigneesOf(member);
  const std::optional<int> addressId = intOf(body, "address_id");
  const auto own = std::find_if(mine.begin(), mine.end(), [&](const Json& a) {
    return addressId && a.value("address_id", 0) == *addressId;
  });

  if (action == "flow/consignee") return listReply(mine);

  if (action == "flow/addconsignee") {
    Json address{{"address_id", 0}};
    for (const char* field : kRegionFields) address[field] = 0;
    fill(address);
    if (auto refused = refusalOf(address)) return reply::refusal(*refused);
    int next = kFirstNewAddressId;
    for (const auto& [uid, list] : consignees_)
      for (const Json& a : list) next = std::max(next, a.value("address_id", 0) + 1);
    address["address_id"] = next;
    // A member's first address is the one orders go to.
    const bool hasDefault = std::any_of(mine.begin(), mine.end(), [](const Json& a) { return a.value("default_id", 0) == 1; });
    address["default_id"] = hasDefault ? 0 : 1;
    mine.push_back(std::move(address));
    return listReply(mine);
  }

  if (own == mine.end()) return reply::refusal("该收货地址不存在");

  if (action == "flow/ediconsignee") {
    // The session is the request's uid with its pass key: a change under any other uid has
    // been answered "needlogin" already, so a member only ever changes its own addresses.
    Json changed = *own;
    fill(changed);
    if (auto refused = refusalOf(changed)) return reply::refusal(*refused);
    *own = std::move(changed);
    return listReply(mine);
  }

  if (action == "flow/delconsignee") {
    const bool wasDefault = own->value("default_id", 0) == 1;
    mine.erase(own);
    if (wasDefault && !mine.empty()) mine.front()["default_id"] = 1;
    return listReply(mine);
  }

  // "flow/setconsignee": one default address.
  for (Json& a : mine) a["default_id"] = a.value("address_id", 0) == *addressId ? 1 : 0;
  return listReply(mine);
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

/*
 * Answers the cost book's write actions: one "car/" action for each row of kSaves, and "car/last",
 * which reports a car's latest refuelling. answerWrite takes the lock, checks that the car is
 * among the member's own, then either searches the stored entries or validates the amounts and
 * appends a new one. Entries and the fid counter are shared state, so both are touched only under
 * mutex_. Returning nullopt means the action is not handled here; bad input gets a refusal
 * instead.
 */
#include <cmath>
#include <cstdlib>

#include "ClubCostBook.h"
#include "ReplyTools.h"

namespace demo {

namespace {

// The save actions' acts, each with the category's name as the entry list shows it.
struct SaveAction {
  const char* act;
  const char* type;
  // An itemised category must send a non-empty `itemprice` array; the others need only
  // `totalprice`.
  bool itemised;
};
constexpr SaveAction kSaves[] = {
    {"refit", "改装费用", true},       {"amercement", "罚款费用", false}, {"buy", "购置费用", false},
    {"through", "通行费用", false},    {"decoration", "装饰费用", true},  {"income", "车辆收入", false},
    {"insurance", "保险费用", true},   {"repair", "维修费用", true},      {"beauty", "美容费用", false},
    {"oil", "加油费用", false},        {"stop", "停车费用", false},       {"rule", "规定费用", false},
    {"maintian", "保养费用", true},
};
constexpr const char* kSaved = "记账成功";

const SaveAction* saveOf(const std::string& action) {
  // The prefix test also guarantees at least four characters, so substr(4) cannot throw; "car/oil"
  // leaves "oil".
  if (action.rfind("car/", 0) != 0) return nullptr;
  const std::string act = action.substr(4);
  for (const auto& save : kSaves)
    if (act == save.act) return &save;
  return nullptr;
}

// An amount as the forms send it: digits (or a number); empty counts as nothing spent.
std::optional<double> amountOf(const nlohmann::ordered_json& body, const char* key) {
  // Zero stands for an amount left out, while nullopt stands for one that cannot be read; callers
  // refuse only the second.
  if (!body.contains(key) || body[key].is_null()) return 0.0;
  const auto& v = body[key];
  if (v.is_number()) return v.get<double>();
  if (!v.is_string()) return std::nullopt;
  const std::string text = v.get<std::string>();
  if (text.empty()) return 0.0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text has to be consumed: "12.5" gives 12.5, but "12元" stops after the 2 and is
  // rejected.
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

}  // namespace

bool ClubCostBook::writeNeedsMember(const std::string& action) const {
  return saveOf(action) != nullptr || action == "car/last";
}

std::optional<ClubCostBook::Json> ClubCostBook::answerWrite(const std::string& action, const Json& body,
                                                            const std::string& member) {
  const SaveAction* save = saveOf(action);
  if ((!save && action != "car/last") || member.empty()) return std::nullopt;
  std::lock_guard lock(mutex_);
  // Only the member's own cars keep a cost book.
  const auto carid = reply::intOf(body, "carid");
  bool owned = false;
  if (carid)
    if (const auto cars = fixtures_.file("cars.json"))
      for (const auto& car : cars->value("members", Json::object()).value(member, Json::array()))
        owned = owned || reply::intOf(car, "carid") == carid;
  if (!owned) return reply::refusal("请先选择您的车辆");
  auto& entries = entriesOf(member);

  if (!save) {
    // New entries are appended, so walking backwards meets the car's latest refuelling first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if (it->carid == *carid && it->kind == "oil") {
        std::string memo = "上次加油 ";
        memo += reply::text(it->fields, "oilamount");
        memo += " 升，花费 <font color='#ff6600'>";
        memo += reply::text(it->fields, "totalprice");
        memo += "</font> 元";
        return Json{{"array",
                     {{"mileage", reply::text(it->fields, "mileage")}, {"updatetime", it->dateline}, {"memo", memo}}}};
      }
    return Json{{"array", {{"memo", "这辆车还没有加油记录"}}}};
  }

  const auto total = amountOf(body, "totalprice");
  if (!total) return reply::refusal("金额只能填写数字");
  double amount = *total;
  if (save->itemised) {
    const Json prices = body.value("itemprice", Json());
    if (!prices.is_array() || prices.empty()) return reply::refusal("请至少添加一个项目");
    // The items are added up even when a total was typed, so a bad item price is refused either
    // way. Items "100" and "50.5" with no total store 150.5; with a total of 120 the entry stores
    // 120.
    double sum = 0;
    for (const auto& price : prices) {
      // Wrapping the bare price in an object lets amountOf apply the same rules as for the total.
      const auto value = amountOf(Json{{"p", price}}, "p");
      if (!value) return reply::refusal("项目金额只能填写数字");
      sum += *value;
    }
    // The total typed wins; without one the entry costs what its items cost.
    if (amount == 0) amount = sum;
  }
  if (std::string(save->act) == "oil") {
    const auto grade = reply::intOf(body, "oiltype");
    if (!grade || *grade <= 0) return reply::refusal("请选择燃油标号");
    if (reply::text(body, "occurdate").empty()) return reply::refusal("请选择加油日期");
  }

  // All refusals come before this point, so a refused form uses up no fid and leaves no entry.
  CostEntry entry;
  entry.fid = nextFid_++;
  entry.carid = *carid;
  entry.kind = save->act;
  entry.type = save->type;
  entry.total = amount;
  entry.dateline = reply::nowSeconds();
  entry.fields = body;
  // These four keys belong to the request rather than the expense, so they are not kept with the
  // entry.
  for (const char* key : {"uid", "passkey", "mod", "act"}) entry.fields.erase(key);
  entries.push_back(std::move(entry));
  return Json{{"return", kSaved}};
}

void ClubCostBook::resetWrite() {}

}  // namespace demo

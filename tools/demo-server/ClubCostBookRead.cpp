/*
 * Computes a car's totals, statistics and paged entry list from a member's stored entries, and
 * deletes single entries. A request takes the lock, collects pointers to the asked car's entries
 * and works on those. No computed figure is kept, so a deleted entry is missing from the very next
 * reply. The pointers lead into the member's book and hold only while that vector is unchanged,
 * which fixes the order of steps in a deletion.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ClubCostBook.h"
#include "ReplyTools.h"

namespace demo {

namespace {

using Json = ClubCostBook::Json;

constexpr int kPageSize = 20;
constexpr double kSecondsPerDay = 86400;
constexpr double kDaysPerMonth = 30;

// The thirteen totals of the overview; each category's entries carry its save action's act.
constexpr const char* kTotals[] = {"oil",    "beauty",     "insurance", "buy",     "decoration", "repair",  "stop",
                                   "rule",   "refit",      "amercement", "through", "income",     "maintian"};

bool isReadAction(const std::string& action) {
  return action == "car/fee" || action == "car/report" || action == "car/feelist" || action == "car/delfee";
}

// A form's field as a number: the forms send digits as text, the pickers' keys as numbers.
double numberOf(const Json& fields, const char* key) {
  if (!fields.is_object() || !fields.contains(key)) return 0;
  const Json& v = fields[key];
  if (v.is_number()) return v.get<double>();
  if (!v.is_string()) return 0;
  const std::string text = v.get<std::string>();
  char* end = nullptr;
  const double n = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12.5" gives 12.5, but "12km" gives 0 because the parse stops
  // early. Empty text, infinity and NaN give 0 as well.
  return (text.empty() || end != text.c_str() + text.size() || !std::isfinite(n)) ? 0 : n;
}

// Two decimals, as the club's statistics are kept.
double cents(double value) { return std::isfinite(value) ? std::round(value * 100) / 100 : 0; }

// 45 litres over 600 km give 7.5. Without a distance the result is 0, which avoids a division by
// zero.
double per100(double amount, double km) { return km > 0 ? amount / km * 100 : 0; }

// An oil entry with a known mileage, as the consumption figure needs it.
struct Fill {
  double mileage;
  double litres;
  long long dateline;
};

}  // namespace

bool ClubCostBook::readNeedsMember(const std::string& action) const { return isReadAction(action); }

void ClubCostBook::loadBooks() {
  if (booksLoaded_) return;
  // Set before the file is read, so a missing or malformed fixture leaves the books empty for the
  // run and is not tried again on each request.
  booksLoaded_ = true;
  const std::optional<Json> doc = fixtures_.file("costbook.json");
  if (!doc || !doc->contains("members") || !(*doc)["members"].is_object()) return;
  const long long now = reply::nowSeconds();
  for (const auto& [uid, entries] : (*doc)["members"].items()) {
    if (!entries.is_array()) continue;
    auto& book = books_[uid];
    for (const Json& item : entries) {
      if (!item.is_object()) continue;
      CostEntry entry;
      // One counter serves all members, so no two loaded entries share a fid. The numbers follow
      // the fixture's order, not the dates.
      entry.fid = nextFid_++;
      entry.carid = reply::intOf(item, "carid").value_or(0);
      entry.kind = reply::text(item, "kind");
      entry.type = reply::text(item, "type");
      entry.total = numberOf(item, "total");
      // Widened before the multiplication, so that many days cannot overflow an int. All entries
      // use the same `now`, so equal ages give equal times, and the stable sort below keeps those
      // in fixture order.
      entry.dateline = now - (long long)reply::intOf(item, "daysAgo").value_or(0) * (long long)kSecondsPerDay;
      entry.fields = item.value("fields", Json::object());
      // Assigning by key throws on a JSON value that is neither object nor null, so anything else
      // is replaced before `carid` is written.
      if (!entry.fields.is_object()) entry.fields = Json::object();
      entry.fields["carid"] = entry.carid;
      book.push_back(std::move(entry));
    }
    // Oldest first, as entries saved later are appended.
    std::stable_sort(book.begin(), book.end(),
                     [](const CostEntry& a, const CostEntry& b) { return a.dateline < b.dateline; });
  }
}

std::optional<Json> ClubCostBook::answerRead(const std::string& action, const Json& body, const std::string& member) {
  if (!isReadAction(action)) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto& book = entriesOf(member);
  const int carid = reply::intOf(body, "carid").value_or(0);
  // Points into the book instead of copying; the pointers must not be used once the book has been
  // changed.
  std::vector<const CostEntry*> car;
  for (const CostEntry& entry : book)
    if (entry.carid == carid) car.push_back(&entry);

  // Newest first; of two entries of the same second the later saved. Only the asked page
  // is written out, so a long book costs its sort, not a reply of every entry.
  auto pageOf = [&car](const Json& request) {
    // Starts from the reversed list because the stable sort keeps the order of equal times, which
    // puts the later saved entry first.
    std::vector<const CostEntry*> order(car.rbegin(), car.rend());
    std::stable_sort(order.begin(), order.end(),
                     [](const CostEntry* a, const CostEntry* b) { return a->dateline > b->dateline; });
    // A page holds 1 to 100 entries, 20 if the request names no number.
    const int size = std::clamp(reply::intOf(request, "num").value_or(kPageSize), 1, kPageSize * 5);
    // Page 3 of 20 starts at index 40, and a page below 1 counts as 1. The 64-bit product keeps a
    // huge page number from overflowing; it simply yields an empty list, with `count` still giving
    // the full number.
    const long long first = (long long)(std::max(reply::intOf(request, "page").value_or(1), 1) - 1) * size;
    Json list = Json::array();
    for (long long i = first; i < (long long)order.size() && i < first + size; ++i) {
      const CostEntry& entry = *order[std::size_t(i)];
      list.push_back({{"fid", entry.fid}, {"total", entry.total}, {"dateline", entry.dateline}, {"type", entry.type}});
    }
    return Json{{"array", std::move(list)}, {"count", order.size()}};
  };

  if (action == "car/fee") {
    Json totals = Json::object();
    // Each category starts at 0.0, so the reply names all of them even for a car without entries.
    // An entry of any other kind is passed over below.
    for (const char* name : kTotals) totals[name] = 0.0;
    for (const CostEntry* entry : car)
      if (totals.contains(entry->kind)) totals[entry->kind] = cents(totals[entry->kind].get<double>() + entry->total);
    return Json{{"array", std::move(totals)}};
  }

  if (action == "car/report") {
    std::vector<Fill> fills;
    double fuelCost = 0, litres = 0, spent = 0;
    double lowMile = 0, highMile = 0;
    bool anyMile = false;
    long long first = 0, last = 0;
    for (const CostEntry* entry : car) {
      // Here 0 means that no date has been taken yet.
      if (first == 0 || entry->dateline < first) first = entry->dateline;
      last = std::max(last, entry->dateline);
      // Income is no spending, so it is left out of every cost figure here, though "car/fee" does
      // total it.
      if (entry->kind != "income") spent += entry->total;
      const double mile = numberOf(entry->fields, "mileage");
      if (mile > 0) {
        // The first reading sets both ends. Without anyMile the starting 0 would remain the
        // lowest, and the distance would be the full odometer value.
        lowMile = anyMile ? std::min(lowMile, mile) : mile;
        highMile = anyMile ? std::max(highMile, mile) : mile;
        anyMile = true;
      }
      // Stands after the mileage step because entries of other kinds also widen the distance; only
      // the fuel sums are limited to oil.
      if (entry->kind != "oil") continue;
      const double fill = numberOf(entry->fields, "oilamount");
      fuelCost += entry->total;
      litres += fill;
      if (mile > 0) fills.push_back({mile, fill, entry->dateline});
    }
    // Consumption between the first and the last reading: the fuel of the first fill was
    // burnt before it, so it does not count.
    double consumption = 0;
    if (fills.size() >= 2) {
      std::stable_sort(fills.begin(), fills.end(), [](const Fill& a, const Fill& b) {
        return a.mileage != b.mileage ? a.mileage < b.mileage : a.dateline < b.dateline;
      });
      double burnt = 0;
      // Starts at 1 to leave out the first fill. Fills of 40, 35 and 40 litres at 10,000, 10,500
      // and 11,000 km give 75 litres over 1,000 km, so 7.5.
      for (std::size_t i = 1; i < fills.size(); ++i) burnt += fills[i].litres;
      consumption = per100(burnt, fills.back().mileage - fills.front().mileage);
    }
    // Taken from all entries with a mileage, so it can be longer than the stretch between the
    // fills. A single reading gives 0, and the figures per 100 km become 0 too.
    const double distance = anyMile ? highMile - lowMile : 0;
    // Counts at least one month, so a few days of entries are not blown up to a large monthly
    // cost. 300 spent over 45 days is 1.5 months and gives 200.
    const double months = std::max(1.0, double(last - first) / kSecondsPerDay / kDaysPerMonth);
    return Json{{"array",
                 {{"sumoilavg", cents(consumption)},
                  {"monthavg", cents(car.empty() ? 0 : spent / months)},
                  {"hundredoilfee", cents(per100(fuelCost, distance))},
                  {"hundredmileagefee", cents(per100(spent, distance))},
                  {"alltotalsum", cents(spent)},
                  {"allmile", cents(distance)},
                  {"alloilnum", cents(litres)},
                  {"avgoilprice", cents(litres > 0 ? fuelCost / litres : 0)}}}};
  }

  if (action == "car/feelist") return pageOf(body);

  // "car/delfee": only an entry of the member's own book, of the car the request names.
  const std::optional<int> fid = reply::intOf(body, "fid");
  // Testing `fid` first guards the dereference, and a request without one finds nothing and is
  // refused.
  auto it = std::find_if(book.begin(), book.end(),
                         [&](const CostEntry& e) { return fid && e.fid == *fid && e.carid == carid; });
  if (it == book.end()) return reply::refusal("没有找到这条记录");
  // The entry leaves the pointer list first, so that the page built next no longer shows or counts
  // it.
  car.erase(std::remove(car.begin(), car.end(), &*it), car.end());
  // Built before the erase, which moves the later entries down and would leave the pointers on the
  // wrong ones. The reply is the first page of 20, whatever page the request names.
  Json out = pageOf(Json{{"page", 1}, {"num", kPageSize}});
  book.erase(it);
  out["return"] = "删除成功";
  return out;
}

// The reading half keeps no state of its own; the books it uses are cleared by reset.
void ClubCostBook::resetRead() {}

}  // namespace demo

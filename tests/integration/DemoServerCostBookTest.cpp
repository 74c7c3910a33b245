/*
 * Checks the totals, statistics, paging and deletion of the cost book against two server
 * processes. One runs on the seeded books, where the tests look at page sizes, order and
 * differences. The other runs on a copied fixture directory whose cost book is replaced by a few
 * chosen entries, so that its statistics can be worked out by hand. Both live for the whole suite
 * and are reset before each test, because deleting an entry changes the book.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's cost book read side: totals, statistics, the paged entry list and
// deleting an entry, from the seeded books and from a book of chosen entries.
namespace {

using nlohmann::json;
using namespace demosuite;
namespace fs = std::filesystem;

const std::string kBuiltFixtures = std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/fixtures";

// Derives from the plain gtest fixture because it manages two servers at once.
class DemoServerCostBookTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    seeded = new platform::testing::DemoServerProcess(
        {demoServerBinary(), {}, {}});
    // A second server whose demo member keeps a book of chosen entries: car 901 with real
    // figures, 902 with a single entry, 903 refuelled twice at the same mileage.
    tableDir = fs::temp_directory_path() / ("sorvani-costbook-" + std::to_string(::getpid()));
    fs::remove_all(tableDir);
    // All fixtures are copied so that the second server finds its other data and differs only in
    // the cost book.
    fs::copy(kBuiltFixtures, tableDir, fs::copy_options::recursive);
    auto oil = [](const char* km, const char* litres) {
      return json{{"mileage", km}, {"oilamount", litres}, {"oilprice", "7"}, {"isfull1", 0}};
    };
    // Dates are given as days before today, so the spans between entries stay the same whenever
    // the test runs.
    auto entry = [](int car, const char* kind, const char* type, double total, int days, json fields) {
      return json{{"carid", car}, {"kind", kind}, {"type", type}, {"total", total}, {"daysAgo", days}, {"fields", fields}};
    };
    const json book = {
        entry(901, "oil", "加油费用", 300, 85, oil("10000", "40")),
        entry(901, "oil", "加油费用", 290, 30, oil("10500", "38")),
        entry(901, "repair", "维修费用", 500.5, 20, {{"mileage", "10800"}, {"totalprice", "500"}}),
        entry(901, "income", "车辆收入", 200, 15, {{"totalprice", "200"}}),
        entry(901, "oil", "加油费用", 310, 10, oil("11000", "41")),
        entry(902, "oil", "加油费用", 210, 5, oil("5000", "30")),
        entry(903, "oil", "加油费用", 150, 12, oil("8000", "20")),
        entry(903, "oil", "加油费用", 160, 2, oil("8000", "20")),
    };
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the server below starts. The key 10086 files the book under the demo member.
    std::ofstream(tableDir / "costbook.json") << json{{"members", {{"10086", book}}}}.dump();
    table = new platform::testing::DemoServerProcess(
        {demoServerBinary(), tableDir.string(), {}});
  }
  static void TearDownTestSuite() {
    // Both server objects go before the directory that the second one was given.
    delete seeded;
    delete table;
    seeded = table = nullptr;
    fs::remove_all(tableDir);
  }
  void SetUp() override {
    for (auto* server : {seeded, table}) {
      // A failed ASSERT in `SetUp` keeps the test body from running, so no test talks to a server
      // that did not start.
      ASSERT_TRUE(server->started()) << server->error();
      ASSERT_TRUE(server->control({{"reset", true}}));
    }
  }

  static json logIn(DemoServerProcess* server, const char* name, const char* password) {
    const json session = loginOn(*server, name, password, "d");
    EXPECT_TRUE(session.contains("passkey")) << session.dump();
    return session;
  }

  // The suite owns these raw pointers, which are valid from its set-up to its tear-down.
  inline static DemoServerProcess* seeded = nullptr;
  inline static DemoServerProcess* table = nullptr;
  inline static fs::path tableDir;
};

TEST_F(DemoServerCostBookTest, StatisticsAreComputedFromTheEntries) {
  const json member = logIn(table, kDemoName, kDemoPassword);
  struct Case {
    int car;
    json figures;
  };
  // For car 901 the first fill only sets the starting mileage: 38 + 41 litres over 1000 km give
  // 7.9 per 100 km. The 75 days count as 2.5 months, so 1400.5 becomes 560.2 a month. 900 / 119 is
  // rounded to 7.56. Cars 902 and 903 span 0 and 10 days and have a monthly average equal to their
  // total, so a shorter span counts as one month.
  const Case cases[] = {
      // 79 litres after the first fill over 1000 km; 900 on fuel and 500.5 on a repair over 75 days.
      {901, {{"sumoilavg", 7.9}, {"monthavg", 560.2}, {"hundredoilfee", 90.0}, {"hundredmileagefee", 140.05},
             {"alltotalsum", 1400.5}, {"allmile", 1000.0}, {"alloilnum", 119.0}, {"avgoilprice", 7.56}}},
      // One refuelling: no distance yet, nothing divided by zero.
      {902, {{"sumoilavg", 0.0}, {"monthavg", 210.0}, {"hundredoilfee", 0.0}, {"hundredmileagefee", 0.0},
             {"alltotalsum", 210.0}, {"allmile", 0.0}, {"alloilnum", 30.0}, {"avgoilprice", 7.0}}},
      // Two refuellings at the same mileage.
      {903, {{"sumoilavg", 0.0}, {"monthavg", 310.0}, {"hundredoilfee", 0.0}, {"hundredmileagefee", 0.0},
             {"alltotalsum", 310.0}, {"allmile", 0.0}, {"alloilnum", 40.0}, {"avgoilprice", 7.75}}},
      // A car without entries.
      {904, {{"sumoilavg", 0.0}, {"monthavg", 0.0}, {"hundredoilfee", 0.0}, {"hundredmileagefee", 0.0},
             {"alltotalsum", 0.0}, {"allmile", 0.0}, {"alloilnum", 0.0}, {"avgoilprice", 0.0}}},
  };
  for (const auto& c : cases) {
    const json report = callOn(*table, "car/report", as(member, {{"carid", c.car}}));
    ASSERT_TRUE(report.contains("array")) << report.dump();
    // The fallback of -1 makes a missing figure fail even where 0 is expected.
    for (const auto& [name, value] : c.figures.items())
      EXPECT_NEAR(report["array"].value(name, -1.0), value.get<double>(), 1e-9) << c.car << " " << name;
  }
  const json totals = callOn(*table, "car/fee", as(member, {{"carid", 901}}))["array"];
  // All 13 figures are present even when they are zero, as `maintian` is here.
  EXPECT_EQ(totals.size(), 13u);
  EXPECT_DOUBLE_EQ(totals.value("oil", -1.0), 900);
  EXPECT_DOUBLE_EQ(totals.value("repair", -1.0), 500.5);
  // Income is reported here but is not part of `alltotalsum`, which is 900 + 500.5.
  EXPECT_DOUBLE_EQ(totals.value("income", -1.0), 200);
  EXPECT_DOUBLE_EQ(totals.value("maintian", -1.0), 0);
}

TEST_F(DemoServerCostBookTest, TheSeededBookPagesNewestFirst) {
  for (const char* action : {"car/fee", "car/report", "car/feelist", "car/delfee"})
    EXPECT_EQ(callOn(*seeded, action, {{"carid", 301}})["error"].value("debug", ""), "needlogin") << action;
  const json member = logIn(seeded, kDemoName, kDemoPassword);
  std::vector<int> all;
  // Starts above any real timestamp so that the first row passes. It is not reset between pages,
  // so the order is also checked across page borders.
  long long previous = 1LL << 62;
  for (int page = 1; page <= 4; ++page) {
    const json reply = callOn(*seeded, "car/feelist", as(member, {{"carid", 301}, {"page", page}, {"num", 20}}));
    const auto& rows = reply.value("array", json::array());
    // The 45 entries fill two pages and part of a third; a page past the end is empty.
    EXPECT_EQ(rows.size(), std::vector<size_t>({20, 20, 5, 0})[size_t(page - 1)]) << page;
    for (const json& row : rows) {
      EXPECT_FALSE(row.value("type", "").empty());
      EXPECT_GT(row.value("total", 0.0), 0);
      // Entries with the same timestamp may follow each other.
      EXPECT_LE(row.value("dateline", 0LL), previous);
      previous = row.value("dateline", 0LL);
      all.push_back(row.value("fid", 0));
    }
  }
  // A set drops duplicates, so 45 distinct ids mean that no entry was repeated or skipped between
  // pages.
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 45u);
  EXPECT_EQ(callOn(*seeded, "car/feelist", as(member, {{"carid", 302}, {"page", 1}, {"num", 20}}))["array"].size(), 4u);
  const json report = callOn(*seeded, "car/report", as(member, {{"carid", 301}}))["array"];
  // The fallbacks 0 and 99 lie outside the range, so a missing figure fails one of the two checks.
  EXPECT_GT(report.value("sumoilavg", 0.0), 4);
  EXPECT_LT(report.value("sumoilavg", 99.0), 12);
}

TEST_F(DemoServerCostBookTest, AMemberDeletesOnlyTheirOwnEntries) {
  const json owner = logIn(seeded, kDemoName, kDemoPassword);
  const json firstPage = callOn(*seeded, "car/feelist", as(owner, {{"carid", 301}, {"page", 1}, {"num", 20}}));
  // Id and amount are taken from the same row, the fourth. `at` throws if the page is shorter.
  const int fid = idsOf(firstPage, "fid").at(3);
  const double amount = firstPage["array"][3].value("total", 0.0);
  auto sum = [&] {
    double all = 0;
    const json totals = callOn(*seeded, "car/fee", as(owner, {{"carid", 301}}));
    // Held in a named variable because `items()` refers to the object, and a temporary would be
    // gone before the loop ran.
    const json categories = totals.value("array", json::object());
    // Adds up all categories, income included, so the total falls by the entry's amount whatever
    // its kind.
    for (const auto& [name, total] : categories.items()) all += total.get<double>();
    return all;
  };
  // Taken before the refused attempts, so the final comparison also shows that they removed
  // nothing.
  const double before = sum();

  const json other = logIn(seeded, "kavlo_new", "sorvani2015");
  EXPECT_TRUE(callOn(*seeded, "car/delfee", as(other, {{"carid", 301}, {"fid", fid}})).contains("error"));
  // Another car's id does not reach the entry either.
  EXPECT_TRUE(callOn(*seeded, "car/delfee", as(owner, {{"carid", 302}, {"fid", fid}})).contains("error"));

  const json deleted = callOn(*seeded, "car/delfee", as(owner, {{"carid", 301}, {"fid", fid}}));
  EXPECT_EQ(deleted.value("return", ""), "删除成功");
  const auto left = idsOf(deleted, "fid");
  // The reply is a page of the remaining list: 45 - 1 leaves 44, and an entry from the next page
  // moves up to keep this one at 20 rows.
  EXPECT_EQ(left.size(), 20u);
  EXPECT_EQ(deleted.value("count", 0), 44);
  EXPECT_EQ(std::count(left.begin(), left.end(), fid), 0);
  // A second deletion of the same id is an error, not a silent success.
  EXPECT_TRUE(callOn(*seeded, "car/delfee", as(owner, {{"carid", 301}, {"fid", fid}})).contains("error"));
  // The totals follow the book.
  EXPECT_NEAR(sum(), before - amount, 1e-6);
}

}  // namespace

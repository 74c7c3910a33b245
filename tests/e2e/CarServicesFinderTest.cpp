/*
 * Drives the app through its dealer search, parts search and hotline pages against the demo
 * server, then judges the run by what it left behind. Each test builds one script, runAt starts
 * the app with it and waits for the app to end, and the checks then read the page dumps and the
 * requests the server logged. A non-zero exit code stops a test before those are read, as a run
 * cut short would leave them incomplete.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// Shanghai's People's Square: where the location service says the phone is.
const std::string kPosition = "31.2304,121.4737";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// Runs the app headless at the demo position, its map pages pointed at the demo server.
int runAt(const Device& phone, const std::string& script, const std::string& server) {
  const fs::path scriptFile = phone.file("run.script");
  {
    // The inner block closes the stream, so the whole script is on disk before the app starts
    // reading it.
    std::ofstream out(scriptFile);
    out << script;
  }
  // The variable in front is set for this launch alone. "map/" is joined on directly, so the
  // server address has to end in a slash. The single quotes keep a path with spaces one argument
  // to the shell.
  const std::string command = "SORVANI_MAP_URL='" + server + "map/' " + std::string(SORVANI_BINARY) +
                              " --headless --position " + kPosition + " --data-dir '" +
                              phone.file("data").string() + "' --server '" + server + "' --probe '" + server +
                              "' --script '" + scriptFile.string() + "' > '" + phone.file("last-run.log").string() +
                              "' 2>&1";
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not the exit code; anything but a normal exit becomes -1 and
  // fails the caller's check for 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The distance texts of a dump in their order, in metres.
std::vector<double> distancesOf(const Seen& seen) {
  std::vector<double> out;
  // One markup tag may stand between the label and the number. "距离: 850m" gives 850 and "距离:
  // 1.2公里" gives 1200; texts without a distance are skipped.
  const std::regex distance(R"(距离: ?(?:<[^>]*>)?([0-9.]+)(m|公里))");
  for (const auto& t : seen.texts) {
    std::smatch m;
    if (std::regex_search(t, m, distance)) out.push_back(std::stod(m[1]) * (m[2] == "m" ? 1 : 1000));
  }
  return out;
}

class CarServicesFinder : public ServerTest {};

TEST_F(CarServicesFinder, DealersOfACityComeNearestFirstAndOneOpensItsMarkerPage) {
  Device phone("finder");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" +
      // The application tab's dealer button opens the search, whose pickers fill down the chain.
      "tap 400 1086\nwait-text 车主专享 5000\nsettle\ntap-text 经销商\nwait-text 南京市 5000\nwait 800\n" +
      shot("finder_search.png") +
      // Shanghai instead of Jiangsu: its one city follows.
      "tap-text 江苏省\nwait 800\ntap-text 上海市\nwait 1500\n" +
      "dump " + phone.file("search.json").string() + "\n" +
      "tap-text 查询经销商\nwait-text 上海黄浦Kavlo城市展厅 5000\nwait 1500\n" + shot("finder_nearby.png") +
      "dump " + phone.file("nearby.json").string() + "\n" +
      "tap-text 上海永达Kavlo 4S店\nwait-text 路线导航 5000\nwait 800\n" + shot("finder_detail.png") +
      "tap-text 地址：上海市闵行区沪闵路6088号\nwait 3000\n" + shot("finder_marker.png") + "key back\nwait 800\nquit\n";
  ASSERT_EQ(runAt(phone, script, server->baseUrl()), 0) << phone.log();

  const Seen search = readDump(phone.file("search.json"));
  EXPECT_TRUE(search.hasText("上海市"));
  EXPECT_TRUE(search.hasText("查询经销商"));

  const auto searches = bodiesOf(*server, "general", "searchdealer");
  ASSERT_EQ(searches.size(), 1u) << phone.log();
  // Longitude comes first here, the reverse of the latitude-first --position argument.
  EXPECT_EQ(searches[0].value("gps", ""), "121.4737,31.2304");
  // dump() writes a JSON number without quotes, so a city id sent as a string would not match.
  EXPECT_EQ(searches[0]["cid"].dump(), "310100");
  EXPECT_EQ(searches[0].value("page", 0), 1);

  // The city's dealers, nearest first, each distance rounded.
  const Seen nearby = readDump(phone.file("nearby.json"));
  const auto distances = distancesOf(nearby);
  // Stops here on a short list, since front() below needs an element and the order check needs
  // pairs.
  ASSERT_GE(distances.size(), 4u) << phone.log();
  for (std::size_t i = 1; i < distances.size(); ++i) EXPECT_LE(distances[i - 1], distances[i]);
  EXPECT_LT(distances.front(), 1000);
  // Whole metres, or kilometres with at most one decimal: "1.2公里" passes, "1.25公里" and "850.5m" do
  // not.
  const std::regex rounded(R"(距离: ?(?:<[^>]*>)?([0-9]+m|[0-9]+(\.[0-9])?公里))");
  for (const auto& t : nearby.texts) {
    if (t.find("距离") != std::string::npos) {
      EXPECT_TRUE(std::regex_search(t, rounded)) << t;
    }
  }
  EXPECT_FALSE(nearby.hasText("南京"));

  // The marker page went to the web view with the place's name encoded, and stayed on this machine.
  const std::string encodedName = "%E4%B8%8A%E6%B5%B7%E6%B0%B8%E8%BE%BEKavlo%204S%E5%BA%97";
  bool served = false;
  for (const auto& line : server->requestLog()) {
    const std::string text = line.dump();
    // The logged line must hold the encoded title and, elsewhere in it, the decoded name. dump()
    // leaves Chinese characters unescaped, so the plain search can find it. With several matching
    // requests the last one decides.
    if (text.find("/map/marker?location=31.1308,121.4106&title=" + encodedName + "&content=021-64128800") != std::string::npos)
      served = text.find("上海永达Kavlo 4S店") != std::string::npos;
  }
  EXPECT_TRUE(served);
}

TEST_F(CarServicesFinder, APartIsFoundWithItsPriceAndTheHotlinesAreListed) {
  Device phone("parts-hotline");
  const std::string script =
      "wait 1500\n" + leaveGuide() + "wait 1500\n" +
      "tap 400 1086\nwait-text 车主专享 5000\nsettle\ntap-text 配件查询\nwait-text 立即搜索备件 5000\nwait 800\n" +
      "dump " + phone.file("parts.json").string() + "\n" +
      "tap 400 571\ntype 滤清器\nwait 300\n" + shot("parts_search.png") + "tap-text 立即搜索备件\nwait-text 机油滤清器 5000\nwait 1500\n" +
      shot("parts_result.png") + "dump " + phone.file("result.json").string() + "\n" +
      "key back\nwait-text 车主专享 5000\nsettle\ntap-text 服务热线\nwait 3000\n" + shot("hotline.png") +
      "dump " + phone.file("hotline.json").string() + "\nquit\n";
  ASSERT_EQ(runAt(phone, script, server->baseUrl()), 0) << phone.log();

  const auto asked = bodiesOf(*server, "carpart", "search");
  ASSERT_EQ(asked.size(), 1u) << phone.log();
  EXPECT_EQ(asked[0].value("sp_name", ""), "滤清器");
  // Zero is the expected value, so the fallback is -1: a missing field fails instead of passing as
  // 0.
  EXPECT_EQ(asked[0].value("sp_price_s", -1), 0);
  const Seen result = readDump(phone.file("result.json"));
  EXPECT_TRUE(result.hasText("空气滤清器"));
  EXPECT_TRUE(result.hasText("85.00"));
  // Spark plugs do not match the typed word, so their absence shows that the list was filtered.
  EXPECT_FALSE(result.hasText("火花塞"));

  ASSERT_EQ(bodiesOf(*server, "general", "contact").size(), 1u);
  const Seen hotline = readDump(phone.file("hotline.json"));
  EXPECT_TRUE(hotline.hasText("服务热线"));
  EXPECT_TRUE(hotline.hasClass("HotLineListItemRenderer"));
}

}  // namespace
}  // namespace e2e

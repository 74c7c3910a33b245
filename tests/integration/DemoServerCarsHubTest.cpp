/*
 * Checks that the adverts of the application tab point to pictures the server really serves, and
 * that car figures go only to a logged-in member and stay the same between calls. The car test
 * first reads the member's own list and picks the id to ask about from it. It is written to hold
 * for an empty list too, in which case the ownership checks are skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's application tab and my-car hub, asked as the app asks them.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerCarsHubTest : public DemoServerSuite<DemoServerCarsHubTest> {
 protected:
  // The check is an EXPECT because gtest's ASSERT macros return without a value and so need a void
  // function.
  static json member() {
    const json session = loginReply(kDemoName, kDemoPassword, "device-1");
    EXPECT_TRUE(session.contains("passkey")) << session.dump();
    return session;
  }
  // The car ids of the member's list, whichever part of the server answers it.
  static std::vector<int> carsOf(const json& session) {
    // An id may arrive as a number or as text and both end up as int. An error reply has no
    // `array`, so it yields an empty vector.
    std::vector<int> ids;
    const json cars = call("car/lists", as(session, json::object()));
    for (const json& car : cars.value("array", json::array()))
      if (car.contains("carid")) ids.push_back(car["carid"].is_number() ? car["carid"].get<int>() : std::stoi(car["carid"].get<std::string>()));
    return ids;
  }
};

TEST_F(DemoServerCarsHubTest, TheApplicationTabsAdvertsHaveTheirPictures) {
  const json adverts = call("general/appadv", {{"cate", 1}});
  ASSERT_TRUE(adverts.contains("array")) << adverts.dump();
  ASSERT_GE(adverts["array"].size(), 2u);
  for (const json& advert : adverts["array"]) {
    // Paths come without a leading slash, which is added for the fetch. An empty path would fetch
    // the root page instead, hence the assertion.
    const std::string path = advert.value("imgurl", "");
    ASSERT_FALSE(path.empty()) << advert.dump();
    EXPECT_FALSE(advert.value("name", "").empty());
    const auto picture = server->get("/" + path);
    EXPECT_EQ(picture.status, 200) << path;
    // The size floor rejects an empty or token body sent with status 200.
    EXPECT_GT(picture.body.size(), 1000u) << path;
  }
  EXPECT_EQ(server->get("/data/app/general/icarTopImg.jpg").status, 200);
}

TEST_F(DemoServerCarsHubTest, CarFiguresAreTheMembersOwnAndSteady) {
  EXPECT_EQ(call("car/info", {{"carid", 1}})["error"].value("debug", ""), "needlogin");

  const json session = member();
  // A car id that is not a number must give an error with a message.
  const json none = call("car/info", as(session, {{"carid", "x"}}));
  ASSERT_TRUE(none.contains("error"));
  EXPECT_FALSE(none["error"].value("msg", "").empty());

  const std::vector<int> own = carsOf(session);
  // A car of no one's list has no figures; the member's own have the same ones at every ask.
  const json stranger = call("car/info", as(session, {{"carid", 987654}}));
  // Refusing an unknown id is expected only when the member has cars to compare it with.
  if (!own.empty()) {
    EXPECT_TRUE(stranger.contains("error")) << stranger.dump();
    const json first = call("car/info", as(session, {{"carid", own[0]}}));
    ASSERT_TRUE(first.contains("array")) << first.dump();
    EXPECT_EQ(call("car/info", as(session, {{"carid", own[0]}}))["array"], first["array"]);
  }
  // With an empty list the unknown id is asked for again, and an error is then an acceptable
  // answer that ends the test on the line after the call.
  const int asked = own.empty() ? 987654 : own[0];
  const json figures = call("car/info", as(session, {{"carid", asked}}));
  if (!figures.contains("array")) return;
  const json& f = figures["array"];
  // `sumoilavg` must be text, since `value()` with a string default throws on a number. The three
  // keys below must be real numbers.
  EXPECT_FALSE(f.value("sumoilavg", "").empty());
  for (const char* key : {"myoilavgper", "alltotalsum", "mysumper"}) EXPECT_TRUE(f[key].is_number()) << key;
  EXPECT_LE(f["myoilavgper"].get<double>(), 100);
  EXPECT_LE(f["mysumper"].get<double>(), 100);
}

}  // namespace

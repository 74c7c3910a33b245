/*
 * Exercises the garage of the demo server: listing, marking the usual car, adding a car and
 * reading its service history. Two members carry most of the tests, the demo member with two
 * seeded cars and a newcomer with none. An empty garage is answered with an error instead of an
 * empty array, so several tests read that error as proof that nothing was stored. The tests change
 * the garage, so each relies on starting from the seeded state.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's garage, asked as the app asks it, against the real server process:
// each member's cars, the usual car, adding a car and the service history.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerCarsTest : public DemoServerSuite<DemoServerCarsTest> {
 protected:
  // A body with the session of a member logged in by name and password.
  static json member(const std::string& name, const std::string& password) {
    // Each call logs in again, so tests that make several requests keep the returned session in a
    // variable.
    return sessionOf(loginReply(name, password));
  }
  static json demo() { return member(kDemoName, kDemoPassword); }
  static json newcomer() { return member("kavlo_new", "sorvani2015"); }
  // A well-formed add of an S7 (series 13, model 1302).
  static json s7(const std::string& vin) {
    // Only the number varies, so a refusal of this body points to the number.
    return {{"name", "林晓"}, {"vin", vin}, {"setsid", 13}, {"modelid", 1302}};
  }
  // Adds up the `ison` flags, which are 0 or 1, so a result of 1 means exactly one marked car. A
  // car without the flag counts as 0.
  static int usualCount(const json& cars) {
    int n = 0;
    for (const auto& c : cars) n += c.value("ison", 0);
    return n;
  }
};

TEST_F(DemoServerCarsTest, GarageActionsNeedALoggedInMember) {
  // Car 301 exists in the demo member's garage, which leaves the absent session as the reason for
  // the refusal.
  for (const char* action : {"car/lists", "car/set", "car/add", "car/servicehistory"}) {
    const json reply = call(action, {{"carid", 301}});
    ASSERT_TRUE(reply.contains("error")) << action;
    EXPECT_EQ(reply["error"].value("debug", ""), "needlogin") << action;
  }
}

TEST_F(DemoServerCarsTest, EachMemberSeesOnlyTheirOwnCarsAndAnEmptyGarageFails) {
  const json cars = call("car/lists", demo())["array"];
  ASSERT_EQ(cars.size(), 2u);
  // Car 301 comes first and 302 second; the test of the usual car depends on this order when it
  // reads the marks by index.
  EXPECT_EQ(cars[0]["carid"], 301);
  EXPECT_EQ(usualCount(cars), 1);
  EXPECT_EQ(call("car/lists", member("老王爱自驾", "wang888888"))["array"].size(), 1u);

  const json empty = call("car/lists", newcomer());
  ASSERT_TRUE(empty.contains("error"));
  // This error carries its text under `Msg`, while a refused add uses `msg`.
  EXPECT_FALSE(empty["error"].value("Msg", "").empty());
  EXPECT_FALSE(empty.contains("array"));
}

TEST_F(DemoServerCarsTest, SettingTheUsualCarMovesTheMarkAndRefusesAnotherMembersCar) {
  const json session = demo();
  // The reply is the whole garage in unchanged order, so index 0 is still 301 and index 1 is 302.
  const json cars = call("car/set", as(session, {{"carid", 302}}))["array"];
  ASSERT_EQ(cars.size(), 2u);
  EXPECT_EQ(cars[0]["ison"], 0);
  EXPECT_EQ(cars[1]["ison"], 1);
  // The garage keeps it.
  EXPECT_EQ(call("car/lists", session)["array"][1]["ison"], 1);

  EXPECT_TRUE(call("car/set", as(session, {{"carid", 303}})).contains("error"));  // 老王's car
  // After the refused request the mark is still on 302.
  EXPECT_EQ(call("car/lists", session)["array"][1]["ison"], 1);
}

TEST_F(DemoServerCarsTest, AFirstCarIsAddedAsTheUsualCarWithItsSeriesAndModel) {
  const json session = newcomer();
  // The number is sent in lower case with a space on both sides, and the server must trim and
  // capitalise it before storing it.
  const json added = call("car/add", as(session, s7(" lkv7e3c26ga054321 ")));
  ASSERT_TRUE(added.contains("array")) << added.dump();
  // The reply to an add starts with the new car, not with the first car of the garage. The second
  // add below depends on this, as its first element has `ison` 0.
  const json car = added["array"][0];
  EXPECT_EQ(car["carbodynum"], "LKV7E3C26GA054321");
  // Only the ids 13 and 1302 were sent; the server supplies the series and model names.
  EXPECT_EQ(car["cartypename"], "Kavlo S7");
  EXPECT_NE(car["carmodel"].get<std::string>().find("2015款 2.0T 四驱旗舰型"), std::string::npos);
  EXPECT_EQ(car["ison"], 1);

  const json cars = call("car/lists", session)["array"];
  ASSERT_EQ(cars.size(), 1u);
  EXPECT_EQ(cars[0]["carid"], car["carid"]);
  // A second car joins the garage without taking the mark.
  const json second = call("car/add", as(session, {{"name", "林晓"}, {"vin", "LKV1C5D20EA099001"}, {"setsid", 11}, {"modelid", 1101}}));
  EXPECT_EQ(second["array"][0]["ison"], 0);
  EXPECT_EQ(usualCount(call("car/lists", session)["array"]), 1);
}

TEST_F(DemoServerCarsTest, AnAddThatDoesNotHoldTogetherIsRefusedAndAddsNothing) {
  const json session = newcomer();
  // Each row has a single defect. The number ending in the letter O still has 17 characters, so
  // its length cannot be the cause, and model 1101 exists but belongs to series 11.
  const struct {
    const char* what;
    json fields;
  } cases[] = {
      {"blank owner", {{"name", "  "}, {"vin", "LKV7E3C26GA054321"}, {"setsid", 13}, {"modelid", 1302}}},
      {"short number", s7("LKV7E3C26")},
      {"letter O in the number", s7("LKV7E3C26GA05432O")},
      {"no model", {{"name", "林晓"}, {"vin", "LKV7E3C26GA054321"}, {"setsid", 13}}},
      {"model of another series", {{"name", "林晓"}, {"vin", "LKV7E3C26GA054321"}, {"setsid", 13}, {"modelid", 1101}}},
  };
  for (const auto& c : cases) {
    const json reply = call("car/add", as(session, c.fields));
    ASSERT_TRUE(reply.contains("error")) << c.what;
    EXPECT_FALSE(reply["error"].value("msg", "").empty()) << c.what;
  }
  // The error means that the garage is still empty after five refusals.
  EXPECT_TRUE(call("car/lists", session).contains("error"));

  // The same number is accepted once the other fields fit, so the rows above were not refused
  // because of it.
  ASSERT_TRUE(call("car/add", as(session, s7("LKV7E3C26GA054321"))).contains("array"));
  EXPECT_TRUE(call("car/add", as(session, s7("LKV7E3C26GA054321"))).contains("error"));  // already there
}

TEST_F(DemoServerCarsTest, TheServiceHistoryFollowsTheCarsNumberAndThePeriod) {
  const json session = demo();
  // Period 0 sets no limit and returns all four records; periods 1 and 3 narrow them to one and
  // three.
  const json all = call("car/servicehistory", as(session, {{"carid", 301}, {"datezone", 0}}))["array"];
  ASSERT_EQ(all.size(), 4u);
  EXPECT_FALSE(all[0].value("servicename", "").empty());
  // `daysAgo` must not show up in what the app receives.
  EXPECT_FALSE(all[0].contains("daysAgo"));
  EXPECT_EQ(call("car/servicehistory", as(session, {{"carid", 301}, {"datezone", 1}}))["array"].size(), 1u);
  EXPECT_EQ(call("car/servicehistory", as(session, {{"carid", 301}, {"datezone", 3}}))["array"].size(), 3u);
  // Another member's car shows nothing.
  EXPECT_TRUE(call("car/servicehistory", as(session, {{"carid", 303}}))["array"].empty());

  // A car added by its number brings the dealers' records of that number along.
  const json other = newcomer();
  // The server assigns the id, so it has to be taken from the reply before the history can be
  // asked for.
  const int carid = call("car/add", as(other, s7("LKV7E3C26GA054321")))["array"][0]["carid"];
  EXPECT_EQ(call("car/servicehistory", as(other, {{"carid", carid}, {"datezone", 0}}))["array"].size(), 2u);
}

TEST_F(DemoServerCarsTest, AResetForgetsTheRunsCars) {
  const json session = newcomer();
  ASSERT_TRUE(call("car/add", as(session, s7("LKV7E3C26GA054321"))).contains("array"));
  ASSERT_TRUE(server->control({{"reset", true}}));
  // The newcomer logs in again after the reset, and the error shows that the garage is empty once
  // more.
  EXPECT_TRUE(call("car/lists", newcomer()).contains("error"));
}

}  // namespace

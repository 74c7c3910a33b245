/*
 * Queries a running demo server for dealers, service stations, spare parts and hotlines, and opens
 * its two map pages. The tests only read and write nothing to the server, so they share one server
 * without a reset between them and do not depend on each other's order. Most checks compare JSON
 * fields; the map pages are checked by the text in their HTML and by the server's request log.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's dealer and station finder, hotlines, parts and map pages, asked
// as the app asks them.
namespace {

using nlohmann::json;
using namespace demosuite;

// Shanghai's People's Square, the demo position of the runs (longitude first, as the app sends it).
constexpr const char* kShanghai = "121.4737,31.2304";

class DemoServerServicesFinderTest : public DemoServerSuite<DemoServerServicesFinderTest> {
 protected:
  // The log has a fixed place in the build directory and is kept, unlike the other settings a
  // plain temporary log would need.
  static void SetUpTestSuite() {
    startServer({.log = std::string(SORVANI_BINARY_DIR) + "/tests/services-finder-requests.log",
                 .resetEachTest = false,
                 .keepLog = true});
  }
};

TEST_F(DemoServerServicesFinderTest, PlacesOfTheAskedCityComeNearestFirstWithTheirDistance) {
  for (const char* action : {"general/searchdealer", "general/searchservicestation"}) {
    SCOPED_TRACE(action);
    const json found =
        call(action, {{"pid", "310000"}, {"cid", 310100}, {"carseries", 13}, {"gps", kShanghai}, {"page", 1}, {"num", 20}});
    const json& places = found["array"];
    ASSERT_GE(places.size(), 4u) << found.dump();
    // Starting at 0 also rules out a negative distance. Equal distances are allowed.
    double last = 0;
    for (const json& place : places) {
      // The type is asserted first because get<double>() throws on a value that is not a number.
      ASSERT_TRUE(place["distance"].is_number()) << place.dump();
      EXPECT_GE(place["distance"].get<double>(), last);
      last = place["distance"].get<double>();
      // rfind with position 0 looks only at the start of the text, so this tests for a prefix: the
      // address must begin with the city.
      EXPECT_EQ(place.value("address", "").rfind("上海市", 0), 0u) << place.dump();
      EXPECT_TRUE(place["longitude"].is_number() && place["latitude"].is_number());
    }
    // The nearest lies within a kilometre of the square, the farthest tens of kilometres out.
    EXPECT_LT(places.front()["distance"].get<double>(), 1.0);
    EXPECT_GT(places.back()["distance"].get<double>(), 10.0);
  }
  // Another city has its own places; one without any answers an empty list.
  const json nanjing = call("general/searchdealer", {{"pid", "320000"}, {"cid", 320100}, {"gps", kShanghai}, {"page", 1}});
  ASSERT_FALSE(nanjing["array"].empty());
  // The position sent is still the one in Shanghai, so it is the city id that picks the places;
  // the position serves for the distances.
  EXPECT_EQ(nanjing["array"][0].value("address", "").rfind("南京市", 0), 0u);
  EXPECT_TRUE(call("general/searchdealer", {{"pid", "320000"}, {"cid", 320400}, {"gps", kShanghai}, {"page", 1}})["array"].empty());
  // Without a position the places come as listed, without a distance.
  const json unplaced = call("general/searchdealer", {{"pid", "310000"}, {"cid", 310100}, {"page", 1}});
  ASSERT_FALSE(unplaced["array"].empty());
  EXPECT_FALSE(unplaced["array"][0].contains("distance"));
}

TEST_F(DemoServerServicesFinderTest, PartsAreFoundByNameInitialsAndPriceAndPaged) {
  const json filters = call("carpart/search", {{"sp_name", "滤清器"}, {"spelling_code", ""}, {"sp_price_s", 0},
                                               {"sp_price_e", 0}, {"page", 1}, {"num", 20}});
  // Both price bounds are 0 here, which sets no limit: the same name gives 4 parts, and the bounds
  // 80 and 100 below leave 2 of them.
  ASSERT_EQ(filters["array"].size(), 4u) << filters.dump();
  for (const json& part : filters["array"]) {
    EXPECT_NE(part.value("sp_name", "").find("滤清器"), std::string::npos);
    // Prices come back as text, although the bounds are sent as numbers.
    EXPECT_TRUE(part["sp_price"].is_string());
  }
  const json cheap = call("carpart/search", {{"sp_name", "滤清器"}, {"sp_price_s", 80}, {"sp_price_e", 100}, {"page", 1}});
  EXPECT_EQ(cheap["array"].size(), 2u) << cheap.dump();
  // The code is made of the first letters of the name's syllables: huo hua sai gives hhs.
  const json initials = call("carpart/search", {{"spelling_code", "hhs"}, {"page", 1}});
  ASSERT_EQ(initials["array"].size(), 1u);
  EXPECT_EQ(initials["array"][0]["sp_name"], "火花塞");
  // Everything over two pages of twenty.
  const json second = call("carpart/search", {{"page", 2}, {"num", 20}});
  // The count is that of all matches: 32 parts less the 20 on the first page leave 12 for this
  // one.
  EXPECT_EQ(second["count"], 32);
  EXPECT_EQ(second["array"].size(), 12u);
}

TEST_F(DemoServerServicesFinderTest, TheHotlinesAreABannerAndNumbersWithPictures) {
  const json contacts = call("general/contact");
  ASSERT_GE(contacts["array"].size(), 2u);
  for (const json& entry : contacts["array"]) {
    const auto picture = server->get("/" + entry.value("img", ""));
    EXPECT_EQ(picture.status, 200) << entry.dump();
  }
  // The first entry is the banner, so a telephone number is looked for from the second one on.
  EXPECT_FALSE(contacts["array"][1].value("tel", "").empty());
}

TEST_F(DemoServerServicesFinderTest, TheMapPagesShowTheirPlaceAndAreLogged) {
  // The map pages take latitude before longitude, the reverse of the gps field. The %26 in the
  // title decodes to an ampersand that belongs to the name; a bare one would end the parameter.
  // The page must show it escaped as &amp;.
  const auto marker = server->get(
      "/map/marker?location=31.1308,121.4106&title=%E4%B8%8A%E6%B5%B7%E6%B0%B8%E8%BE%BEKavlo%264S%E5%BA%97&content=021-64128800"
      "&output=html&src=yourCompanyName%7CyourAppName&coord_type=wgs84");
  EXPECT_EQ(marker.status, 200);
  EXPECT_NE(marker.body.find("上海永达Kavlo&amp;4S店"), std::string::npos) << marker.body;
  EXPECT_NE(marker.body.find("021-64128800"), std::string::npos);
  // Each end of the route is a point and a name, parted by %7C, the encoded vertical bar. The
  // start's name must appear decoded in the page.
  const auto route = server->get("/map/direction?origin=latlng:31.2304,121.4737%7Cname:%E6%88%91%E7%9A%84%E4%BD%8D%E7%BD%AE"
                                 "&destination=latlng:31.1308,121.4106%7Cname:A&region=%E4%B8%8A%E6%B5%B7%E5%B8%82&mode=walking");
  EXPECT_EQ(route.status, 200);
  // The heading for a route on foot follows from mode=walking.
  EXPECT_NE(route.body.find("步行路线"), std::string::npos);
  EXPECT_NE(route.body.find("我的位置"), std::string::npos);
  // One matching line is enough, wherever in the log it stands.
  bool logged = false;
  for (const json& line : server->requestLog())
    logged = logged || line.dump().find("/map/marker") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace

/*
 * Tests the search for dealers and service stations from the search page through the result list
 * to a place's detail and its map pages. The pickers fill one another through a chain of lookups,
 * the search stores its request in the application locator, and the result list sends it with
 * paging added. The dealer flag in the finder's locator decides titles, banner and search action,
 * so it must be set before the search page is shown. The fixture starts in dealer mode, and one
 * test switches to stations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GarageFixture.h"
#include "app/core/WebPageManager.h"
#include "app/device/NativeServiceConfig.h"
#include "app/expand/WebPagePanel.h"
#include "app/device/WebViewGpsManager.h"
#include "app/device/WebViewManager.h"
#include "app/model/GPSVO.h"
#include "app/module/app/mediator/ServeStationModelLocator.h"
#include "app/module/app/screen/serve/ServeDetailScreen.h"
#include "app/module/app/screen/serve/ServeGpsScreen.h"
#include "app/module/app/screen/serve/ServeStationScreen.h"
#include "app/module/app/view/serve/ServeDetailItemRenderer.h"
#include "app/module/app/view/serve/ServeGpsItemRenderer.h"
#include "app/module/app/view/serve/ServePlace.h"
#include "app/expand/VoCollection.h"
#include "app/model/app/ServeDealerSimpleVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "platform/testing/FakeWebView.h"
#include "platform/controls/Label.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

constexpr const char* kBrands = R"({"array":[{"id":1,"name":"Kavlo"},{"id":2,"name":"Kavlo新能源"}]})";
constexpr const char* kSeries = R"({"array":[{"id":11,"name":"Kavlo S3"},{"id":13,"name":"Kavlo S7"}]})";
constexpr const char* kProvinces = R"({"array":[{"id":"320000","name":"江苏省"},{"id":"310000","name":"上海市"}]})";
constexpr const char* kCities = R"({"array":[{"id":320100,"name":"南京市"},{"id":320500,"name":"苏州市"}]})";
// The distances fall on either side of one kilometre. The second name holds an ampersand, which
// must appear as it is in a label but be encoded in a map address. The first hotline holds a space
// and the second a hyphen.
constexpr const char* kDealers =
    R"({"array":[{"dealerid":109,"dealername":"上海黄浦Kavlo城市展厅","address":"上海市黄浦区西藏中路268号","hotline":"021-6340 8899","distance":0.0243,"longitude":121.476,"latitude":31.2335},
                 {"dealerid":104,"dealername":"上海永达Kavlo&4S店","address":"上海市闵行区沪闵路6088号","hotline":"021-64128800","distance":12.3456,"longitude":121.4106,"latitude":31.1308}]})";

class CarServicesFinder : public GarageFixture {
 protected:
  void SetUp() override {
    GarageFixture::SetUp();
    ServeStationModelLocator::getInstance().isDealer = true;
  }
  // The two numbers appear in both orders later: a search sends longitude first, a map address
  // latitude first.
  void givePosition() {
    auto gps = std::make_shared<GPSVO>();
    gps->latitude = 31.2304;
    gps->longitude = 121.4737;
    store().setGpsInfo(gps);
  }
  ServeStationScreen* searchPage() const {
    return dynamic_cast<ServeStationScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  ServeGpsScreen* resultList() const { return dynamic_cast<ServeGpsScreen*>(mainUI()->navigator()->activeScreen().get()); }
  ServeDetailScreen* detail() const {
    return dynamic_cast<ServeDetailScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  // The search page after another screen, the lookups it asks for answered down the
  // chain (a later visit asks for the brands alone: the pickers keep their choices).
  ServeStationScreen* filledSearchPage() {
    // Going by way of another screen makes this a new arrival even when the search page is already
    // showing, and an arrival is what sends the lookups.
    showScreen(ScreenName::APPLICATION_SCREEN);
    showScreen(ScreenName::SERVE_STATION_SCREEN);
    answer("general/brands", kBrands);
    // answer() tells whether a request was waiting. On a first visit the first brand asks for its
    // series, so the chain goes on; on a later one no series request is out and the rest is
    // skipped. The request for the first city's districts stays unanswered.
    if (answer("general/series", kSeries)) {
      answer("general/district", kProvinces);
      answer("general/district", kCities);
    }
    return searchPage();
  }
  // Gives the three pickers the search reads their lists again, each with its first choice.
  static void refill(ServeStationScreen& page) {
    // DistrictVO serves for the series as well, since those entries also have just an id and a
    // name. The province goes before the city because a new province choice empties the city
    // picker.
    auto fill = [](MyPickerList& p, const char* reply) {
      p.setDataProvider(collectionOf(DistrictVO::getVectorByArray(Value::parse(reply).get("array"))));
    };
    fill(*page.carInfoPickList(), kSeries);
    fill(*page.provincePicklist(), kProvinces);
    fill(*page.cityPicklist(), kCities);
  }
  bool logged(const std::string& needle) const {
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
  // Does not let time pass, so callers settle before they look at a result that needs it.
  static void press(platform::display::DisplayObject& target) {
    target.dispatchEventWith(platform::display::Event::TRIGGERED);
  }
  // -1 when nothing is chosen.
  static int chosen(const MyPickerList& p) { return p.selectedIndex(); }
  static int length(const MyPickerList& p) { return p.dataProvider() ? p.dataProvider()->length() : 0; }
};

TEST_F(CarServicesFinder, TheLookupsRunDownTheChainAndASearchCarriesTheChoicesAndThePosition) {
  givePosition();
  auto* page = filledSearchPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(entries(*page->carInfoPickList()), (std::vector<std::string>{"Kavlo S3", "Kavlo S7"}));
  EXPECT_EQ(entries(*page->cityPicklist()), (std::vector<std::string>{"南京市", "苏州市"}));
  const auto districts = sentOf("general/district");
  ASSERT_EQ(districts.size(), 3u);  // provinces, the first province's cities, the first city's districts
  // The province id arrives as a string and is passed on as one; the city id below is a number.
  EXPECT_EQ(districts[1].get("upid").toString(), "320000");
  EXPECT_EQ(districts[2].get("level").toInt32(), 3);

  // City and series are moved off their first entries, so 320500 and 13 in the request can come
  // only from these choices and not from the defaults.
  page->cityPicklist()->setSelectedIndex(1);
  page->carInfoPickList()->setSelectedIndex(1);
  press(*page->searchBtn());
  settle();
  EXPECT_EQ(shownId(), ScreenName::SERVE_STATICON_GPS_SCREEN);
  const auto& request = AppModelLocator::getInstance().serveRequestObj;
  EXPECT_EQ(request.get("pid").toString(), "320000");
  EXPECT_EQ(request.get("cid").toInt32(), 320500);
  EXPECT_EQ(request.get("carseries").toInt32(), 13);
  EXPECT_EQ(request.get("gps").toString(), "121.4737,31.2304");
  // The chosen city is kept as an object besides its id in the request, because the route pages
  // need its name.
  EXPECT_EQ(AppModelLocator::getInstance().serveCity.as<DistrictVO>()->name, "苏州市");

  const auto searches = sentOf("general/searchdealer");
  ASSERT_EQ(searches.size(), 1u);
  // Paging is not part of the stored request above; it is added when the list asks for its first
  // 20 places.
  EXPECT_EQ(searches[0].get("page").toInt32(), 1);
  EXPECT_EQ(searches[0].get("num").toInt32(), 20);
  EXPECT_EQ(searches[0].get("cid").toInt32(), 320500);
  EXPECT_EQ(searches[0].get("gps").toString(), "121.4737,31.2304");
  // The outgoing request must not carry this field.
  EXPECT_FALSE(searches[0].has("endList"));
}

TEST_F(CarServicesFinder, ASearchWithoutAPositionOrAChoiceSaysWhatIsMissingAndSendsNothing) {
  struct Case {
    const char* name;
    bool position;
    std::function<void(ServeStationScreen&)> unset;
    std::string notice;
  };
  // The case without a position has to come first: a position given to the store stays there for
  // the cases after it.
  const std::vector<Case> cases{
      {"no position yet", false, [](ServeStationScreen&) {}, ServeStationScreen::kNoPositionNotice},
      {"no series", true, [](ServeStationScreen& p) { p.carInfoPickList()->setDataProvider(nullptr); },
       language("10000136")},
      {"no province", true, [](ServeStationScreen& p) { p.provincePicklist()->setDataProvider(nullptr); },
       language("10000102")},
      {"no city", true, [](ServeStationScreen& p) { p.cityPicklist()->setDataProvider(nullptr); }, language("10000103")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.position) givePosition();
    auto* page = filledSearchPage();
    ASSERT_NE(page, nullptr);
    // An earlier case may have taken a picker's list away, and a later visit does not ask for it
    // again. Refilling makes the picker emptied next the only thing missing.
    refill(*page);
    c.unset(*page);
    // Cleared just before the press, so a request found afterwards would have been stored by that
    // press.
    AppModelLocator::getInstance().serveRequestObj = Value();
    press(*page->searchBtn());
    settle(100);
    EXPECT_EQ(notice(), c.notice);
    EXPECT_EQ(shownId(), ScreenName::SERVE_STATION_SCREEN);
    EXPECT_TRUE(AppModelLocator::getInstance().serveRequestObj.isNullish());
    EXPECT_TRUE(sentOf("general/searchdealer").empty());
  }
}

TEST_F(CarServicesFinder, ANewParentChoiceEmptiesItsDependentBeforeTheLookup) {
  struct Case {
    const char* name;
    std::function<MyPickerList&(ServeStationScreen&)> parent;
    std::function<MyPickerList&(ServeStationScreen&)> dependent;
    const char* lookup;
  };
  const std::vector<Case> cases{
      {"brand to series", [](ServeStationScreen& p) -> MyPickerList& { return *p.brandPickList(); },
       [](ServeStationScreen& p) -> MyPickerList& { return *p.carInfoPickList(); }, "general/series"},
      {"province to city", [](ServeStationScreen& p) -> MyPickerList& { return *p.provincePicklist(); },
       [](ServeStationScreen& p) -> MyPickerList& { return *p.cityPicklist(); }, "general/district"},
  };
  givePosition();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* page = filledSearchPage();
    ASSERT_NE(page, nullptr);
    auto& dependent = c.dependent(*page);
    // The dependent has to hold entries first, or finding it empty later would prove nothing.
    ASSERT_EQ(length(dependent), 2);
    const auto asked = sentOf(c.lookup).size();
    // There is no settle before the checks that follow, so both the new lookup and the emptying
    // have to happen within this call.
    c.parent(*page).setSelectedIndex(1);
    EXPECT_EQ(sentOf(c.lookup).size(), asked + 1);
    // Emptied while the answer is on its way, and still empty after an answer with nothing.
    EXPECT_EQ(length(dependent), 0);
    EXPECT_EQ(chosen(dependent), -1);
    ASSERT_TRUE(answer(c.lookup, R"({"array":[]})"));
    EXPECT_EQ(chosen(dependent), -1);
    press(*page->searchBtn());
    settle(100);
    // With an empty dependent the search stops and shows that picker's own prompt, so a choice
    // made under the old parent cannot be sent.
    EXPECT_EQ(notice(), dependent.prompt());
    EXPECT_TRUE(sentOf("general/searchdealer").empty());
  }
}

TEST_F(CarServicesFinder, DistancesAreRoundedToWholeMetresOrOneDecimalOfAKilometre) {
  // Metres are rounded first, and the unit is chosen from the result: 0.0625 is 62.5 metres and
  // becomes 63m, while 0.9996 rounds to 1000 metres and so shows as 1 kilometre. A zero after the
  // point is dropped, so 20.04 gives 20, not 20.0.
  const std::vector<std::pair<double, std::string>> cases{
      {0.0243, "24m"},   {0.0625, "63m"},       {0, "0m"},         {0.999, "999m"},
      {0.9996, "1公里"}, {1, "1公里"},          {12.3456, "12.3公里"}, {24.299999999999997, "24.3公里"},
      {20.04, "20公里"}};
  for (const auto& [km, shown] : cases)
    EXPECT_EQ(ServePlace::distanceText(km), "距离: <font color='#0066af'>" + shown + "</font>") << km;
  // A distance that is not a finite number from zero up gives no text at all, whereas 0 is a real
  // distance and shows as 0m.
  for (double missing : {std::numeric_limits<double>::quiet_NaN(), -1.0, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(ServePlace::distanceText(missing), "") << missing;
}

TEST_F(CarServicesFinder, TheListShowsTheFoundPlacesAndOpensTheChosenOnesDetail) {
  givePosition();
  auto* page = filledSearchPage();
  press(*page->searchBtn());
  settle();
  ASSERT_TRUE(answer("general/searchdealer", kDealers));
  settle(600);
  auto* list = resultList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->topHeader()->title(), language("10000142"));
  EXPECT_EQ(list->bannerPath(), ServeStationScreen::kDealerBanner);
  const auto rows = rowsOf<ServeGpsItemRenderer>(*list->list());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->nameLabel()->text(), "上海黄浦Kavlo城市展厅");
  EXPECT_EQ(rows[0]->hotlineLabel()->text(), "021-6340 8899");
  EXPECT_EQ(rows[0]->distanceLabel()->text(), "距离: <font color='#0066af'>24m</font>");
  EXPECT_EQ(rows[1]->distanceLabel()->text(), "距离: <font color='#0066af'>12.3公里</font>");

  // Choosing a row is what opens the detail; no further press is needed.
  list->list()->setSelectedIndex(1);
  settle();
  auto* place = detail();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->topHeader()->title(), language("10000143"));
  const auto detailRows = rowsOf<ServeDetailItemRenderer>(*place->rows());
  ASSERT_EQ(detailRows.size(), 3u);
  // The ampersand is shown unchanged here.
  EXPECT_EQ(detailRows[0]->textLabel()->text(), "上海永达Kavlo&4S店");
  EXPECT_EQ(detailRows[1]->textLabel()->text(), language("10000221") + "上海市闵行区沪闵路6088号");
  EXPECT_EQ(detailRows[2]->textLabel()->text(), language("10000222") + "021-64128800");

  // Back to the list: the same search from its first page again.
  backKey();
  settle();
  EXPECT_EQ(shownId(), ScreenName::SERVE_STATICON_GPS_SCREEN);
  const auto searches = sentOf("general/searchdealer");
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[1].get("page").toInt32(), 1);
  // The request is the one stored by the search, with the first city as its choice, since this
  // test never moved the pickers.
  EXPECT_EQ(searches[1].get("cid").toInt32(), 320100);

  // Another place on the next visit: the detail shows that one.
  ASSERT_TRUE(answer("general/searchdealer", kDealers));
  settle(600);
  resultList()->list()->setSelectedIndex(0);
  settle();
  ASSERT_EQ(shownId(), ScreenName::SERVE_STATICON_DETAIL_SCREEN);
  const auto again = rowsOf<ServeDetailItemRenderer>(*detail()->rows());
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[0]->textLabel()->text(), "上海黄浦Kavlo城市展厅");
  EXPECT_EQ(again[2]->textLabel()->text(), language("10000222") + "021-6340 8899");
}

TEST_F(CarServicesFinder, StationModeTitlesThePagesAndTakesOnlyStationResults) {
  givePosition();
  // Overrides the fixture's dealer mode before the search page is shown, because the titles and
  // the banner checked next follow the flag.
  ServeStationModelLocator::getInstance().isDealer = false;
  auto* page = filledSearchPage();
  EXPECT_EQ(page->topHeader()->title(), language("10000130"));
  EXPECT_EQ(page->searchBtn()->label(), language("10000223"));
  EXPECT_EQ(page->bannerPath(), ServeStationScreen::kStationBanner);
  press(*page->searchBtn());
  settle();
  EXPECT_EQ(sentOf("general/searchservicestation").size(), 1u);
  EXPECT_TRUE(sentOf("general/searchdealer").empty());
  // Dealers that reach the store now are not this list's.
  store().setServeDealerVector(ServeDealerSimpleVO::getVectorByArray(Value::parse(kDealers).get("array")));
  // The wrong results get time to reach the list; checked at once, an empty list would prove
  // nothing.
  settle(600);
  EXPECT_TRUE(rowsOf<ServeGpsItemRenderer>(*resultList()->list()).empty());
  ASSERT_TRUE(answer("general/searchservicestation",
                     R"({"array":[{"serviceid":204,"servicename":"上海徐汇Kavlo授权服务站","distance":3.7}]})"));
  settle(600);
  const auto rows = rowsOf<ServeGpsItemRenderer>(*resultList()->list());
  ASSERT_EQ(rows.size(), 1u);
  // A station answer names its fields serviceid and servicename where a dealer answer has dealerid
  // and dealername, yet both fill the same label.
  EXPECT_EQ(rows[0]->nameLabel()->text(), "上海徐汇Kavlo授权服务站");
  EXPECT_EQ(resultList()->topHeader()->title(), language("10000148"));
}

class CarServicesFinderMaps : public CarServicesFinder {
 protected:
  // Leads to the detail of the dealer whose name holds an ampersand. The position is given first,
  // because a search without one is refused.
  ServeDetailScreen* openSecondDealer() {
    givePosition();
    // The result is not used; the call is made so that the manager exists before a map page opens.
    WebViewManager::getInstance();
    auto* page = filledSearchPage();
    press(*page->searchBtn());
    settle();
    EXPECT_TRUE(answer("general/searchdealer", kDealers));
    settle(600);
    resultList()->list()->setSelectedIndex(1);
    settle();
    return detail();
  }
  // The last address loaded into the map view, or empty when there is no manager, no page or no
  // load so far. exists() is asked first so that looking does not itself create the manager.
  std::string lastMapPage() const {
    const auto* page = WebViewGpsManager::exists() ? WebViewGpsManager::getInstance().page() : nullptr;
    const auto* view = dynamic_cast<const platform::testing::FakeWebView*>(page);
    return view && !view->loads().empty() ? view->loads().back() : std::string();
  }
};

TEST_F(CarServicesFinderMaps, TheAddressRowOpensTheMarkerPageWithEveryValueEncoded) {
  auto* place = openSecondDealer();
  ASSERT_NE(place, nullptr);
  const auto rows = rowsOf<ServeDetailItemRenderer>(*place->rows());
  ASSERT_EQ(rows.size(), 3u);
  tapOn(*rows[1]);
  settle();
  const std::string url = lastMapPage();
  // The ampersand in the name becomes %26, followed by the plain 4S; left as it is, it would end
  // the title and start a new parameter. The telephone number keeps its hyphen here.
  EXPECT_EQ(url, NativeServiceConfig::mapServiceBaseUrl +
                     "marker?location=31.1308,121.4106&title=%E4%B8%8A%E6%B5%B7%E6%B0%B8%E8%BE%BEKavlo%264S%E5%BA%97"
                     "&content=021-64128800&output=html&src=yourCompanyName%7CyourAppName&coord_type=wgs84");
  EXPECT_TRUE(logged(url));

  // The telephone row dials the number's digits only.
  WebViewGpsManager::getInstance().close();
  tapOn(*rows[2]);
  settle();
  // 021-64128800 loses its hyphen on the way to the dialler.
  EXPECT_EQ(rt->urlOpener.opened(), (std::vector<std::string>{"tel:02164128800"}));
}

TEST_F(CarServicesFinderMaps, EachRouteButtonOpensTheRouteFromTheMemberInItsMode) {
  auto* place = openSecondDealer();
  ASSERT_NE(place, nullptr);
  const std::vector<std::pair<platform::controls::Button*, std::string>> buttons{
      {place->busBtn().get(), "transit"}, {place->carBtn().get(), "driving"}, {place->footBtn().get(), "walking"}};
  for (const auto& [button, mode] : buttons) {
    SCOPED_TRACE(mode);
    press(*button);
    // The map is not closed between the modes, so each press loads over the page before it, and
    // the newest load is the one compared.
    settle();
    // The origin is the member's position and the destination the dealer, both latitude first,
    // with an encoded bar between coordinates and name. The region is the city chosen in the
    // search, the first in the picker, and not the dealer's own city.
    EXPECT_EQ(lastMapPage(), NativeServiceConfig::mapServiceBaseUrl +
                                 "direction?origin=latlng:31.2304,121.4737%7Cname:%E6%88%91%E7%9A%84%E4%BD%8D%E7%BD%AE"
                                 "&destination=latlng:31.1308,121.4106%7Cname:%E4%B8%8A%E6%B5%B7%E6%B0%B8%E8%BE%BEKavlo%264S%E5%BA%97"
                                 "&region=%E5%8D%97%E4%BA%AC%E5%B8%82&mode=" +
                                 mode + "&output=html&src=yourCompanyName%7CyourAppName&coord_type=wgs84");
  }
}

TEST_F(CarServicesFinderMaps, OnIosAMapPageOpensInTheWebPagePanel) {
  auto* place = openSecondDealer();
  ASSERT_NE(place, nullptr);
  // Changed after the detail is already open, so the platform has to be looked up when the button
  // is pressed and not when the page is built.
  rt->device().manufacturer = "iOS Apple";
  press(*place->carBtn());
  settle();
  const auto& panel = WebPageManager::getInstance().webPagePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->url().find("mode=driving"), std::string::npos) << panel->url();
  // Empty here means that no address went to the map view as well as to the panel.
  EXPECT_TRUE(lastMapPage().empty());
}

}  // namespace
}  // namespace app::testing

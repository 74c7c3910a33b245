/*
 * Tests the maintenance booking form from its first lookup to the booking it sends, with every
 * server reply given by hand. The form fills in a chain: provinces, cities, districts, the
 * member's cars, and last the stations for the district and car model. Replies must be given in
 * that order, because each lookup waits for the one before it. Later cases change a choice midway,
 * fail the checks or tap while a booking is pending. Counts from sentOf() are totals for the whole
 * case.
 */
#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "app/expand/MyTextInput.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/utils/MyObjectTranslator.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class MaintainBooking : public BookingFixture {};

TEST_F(MaintainBooking, TheFormFillsItselfDownToTheStationsOfTheFirstCarsModel) {
  auto* form = openMaintenance();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(answer("general/district", kProvinces));
  ASSERT_TRUE(answer("general/district", kJiangsuCities));
  // The cars are asked for once the districts have come, not before.
  EXPECT_TRUE(sentOf("car/lists").empty());
  ASSERT_TRUE(answer("general/district", kNanjingDistricts));
  const auto districts = sentOf("general/district");
  // Each level is looked up by the id of the first entry of the level above: 0 for the provinces,
  // then 320000 for the cities and 320100 for the districts.
  ASSERT_EQ(districts.size(), 3u);
  EXPECT_EQ(districts[0].get("level").toInt32(), 1);
  EXPECT_EQ(districts[0].get("upid").toInt32(), 0);
  EXPECT_EQ(districts[1].get("upid").toString(), "320000");
  EXPECT_EQ(districts[2].get("level").toInt32(), 3);
  EXPECT_EQ(districts[2].get("upid").toInt32(), 320100);
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  const auto lookups = sentOf("general/getservicestation");
  // One lookup only: stations are asked for when the first car is chosen, not at each step down to
  // the district.
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups[0].get("pid").toString(), "320000");
  EXPECT_EQ(lookups[0].get("cid").toInt32(), 320100);
  EXPECT_EQ(lookups[0].get("did").toInt32(), 320102);
  // The lookup carries the full model text, while the picker shows the shorter name checked at the
  // end.
  EXPECT_EQ(lookups[0].get("carmodel").toString(), "·S7 2015款 2.0T 四驱旗舰型");
  ASSERT_TRUE(answer("general/getservicestation", kNanjingStations));
  EXPECT_EQ(chosenText(*form->serverPickList()), "南京宁众Kavlo授权服务站");
  EXPECT_EQ(chosenText(*form->carList()), "Kavlo S7 四驱旗舰型");
}

TEST_F(MaintainBooking, ABookingCarriesTheChoicesAndSelectsMyBookingsBeforeItsNotice) {
  auto* form = filledMaintenance();
  ASSERT_NE(form, nullptr);
  fillMember(*form->userNameInput(), *form->userPhone(), *form->userEmail());
  // The date goes out without leading zeros: 2027-01-09 is sent as 2027-1-9.
  form->timeBtn()->setDate(Value("2027-01-09"));
  // The second station of the list, sent as its dealer_id 202 and not as its position.
  form->serverPickList()->setSelectedIndex(1);
  // The kind, in contrast, is sent as the index itself, so this 2 arrives as bespokecon 2.
  form->kindGroup()->setSelectedIndex(2);
  press(*form->sbmitbtn());
  const auto sent = sentOf("bespeak/bookservice");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("name").toString(), "林晓");
  EXPECT_EQ(sent[0].get("dealer_id").toInt32(), 202);
  EXPECT_EQ(sent[0].get("phone").toString(), "13801386721");
  EXPECT_EQ(sent[0].get("email").toString(), "linxiao@example.com");
  // The text before "##" is the same model text that the station lookup carried.
  EXPECT_EQ(sent[0].get("mycar").toString(), "·S7 2015款 2.0T 四驱旗舰型##LKV3A2B48EA012345");
  EXPECT_EQ(sent[0].get("arrivaltime").toString(), "2027-1-9");
  EXPECT_EQ(sent[0].get("bespokecon").toInt32(), 2);
  EXPECT_EQ(sent[0].get("bespokeremark").toString(), "其它项目说明");
  EXPECT_FALSE(sent[0].has("back"));

  auto* screen = tabs<MaintainAppointmentTabScreen>();
  ASSERT_TRUE(answer("bespeak/bookservice", R"({"return":"预约成功！您的预约号为WX20261228001"})"));
  // The successful reply itself moves the screen to the bookings tab; nothing in this case selects
  // it.
  EXPECT_EQ(screen->tabIndex(), BookingTabScreen::kMyTab);
  EXPECT_EQ(screen->navigator()->activeScreenID(), ScreenName::MYMAINTAINAPPOINTMENT_MY_SCREEN);
  EXPECT_EQ(notice(), "预约成功！您的预约号为WX20261228001");
  // The bookings tab asks for the member's maintenance bookings afresh.
  EXPECT_EQ(sentOf("bespeak/mybookservice").size(), 1u);
  // Shown again, the screen opens on the form, which kept its contents.
  showScreen(ScreenName::APPLICATION_SCREEN);
  showScreen(ScreenName::MAINTAINAPPOINTMENT_SCREEN);
  EXPECT_EQ(screen->navigator()->activeScreenID(), ScreenName::MAINTAINPPOINTMENT_INDEXT_SCREEN);
  EXPECT_EQ(form->userNameInput()->text(), "林晓");
}

TEST_F(MaintainBooking, TheChecksShowTheLastFailingMessageAndSendNothing) {
  auto* form = filledMaintenance();
  ASSERT_NE(form, nullptr);
  // Kept in a named string because one row of the table points into it. That row shows that a name
  // equal to the prompt counts as not filled in.
  const std::string prompt = form->userNameInput()->prompt();
  const struct {
    const char* name;
    const char* phone;
    const char* email;
    int kind;
    bool station;
    std::string message;  // empty: sent
  } cases[] = {
      {"林晓", "13801386721", "lx@example.com", 0, true, ""},
      {"", "13801386721", "lx@example.com", 0, true, language("10000105")},
      {prompt.c_str(), "13801386721", "lx@example.com", 0, true, language("10000105")},
      {"林晓", "", "lx@example.com", 0, true, language("10000106")},
      {"林晓", "13801386721", "", 0, true, language("10000114")},
      {"林晓", "13801386721", "lx@example.com", -1, true, language("10000128")},
      {"", "", "lx@example.com", 0, false, language("12000019")},
  };
  std::size_t sent = 0;
  for (const auto& c : cases) {
    form->userNameInput()->setText(c.name);
    form->userPhone()->setText(c.phone);
    form->userEmail()->setText(c.email);
    form->kindGroup()->setSelectedIndex(c.kind);
    // The stations are not put back, so a row without a station has to stay last in the table.
    if (!c.station) form->serverPickList()->setDataProvider(nullptr);
    press(*form->sbmitbtn());
    if (c.message.empty()) {
      ASSERT_EQ(sentOf("bespeak/bookservice").size(), ++sent);
      // The empty date is not tested and goes as it is.
      EXPECT_EQ(sentOf("bespeak/bookservice").back().get("arrivaltime").toString(), "");
      // A refusal ends the wait for this booking. Without a reply the next tap would be ignored
      // and would never reach the checks.
      ASSERT_TRUE(answer("bespeak/bookservice", R"({"error":{"msg":"服务站已满"}})"));
    } else {
      EXPECT_EQ(notice(), c.message) << c.name << "|" << c.phone << "|" << c.email;
      EXPECT_EQ(sentOf("bespeak/bookservice").size(), sent);
    }
  }
}

TEST_F(MaintainBooking, ANewChoiceEmptiesWhatDependedOnTheFormerOneBeforeItsLookup) {
  auto* form = filledMaintenance();
  ASSERT_NE(form, nullptr);
  fillMember(*form->userNameInput(), *form->userPhone(), *form->userEmail());
  form->kindGroup()->setSelectedIndex(0);

  // Another province: its cities, districts and stations are not the former ones'.
  form->provincePicklist()->setSelectedIndex(1);
  for (auto* emptied : {form->cityPicklist().get(), form->districtPicklist().get(), form->serverPickList().get()}) {
    EXPECT_TRUE(entries(*emptied).empty()) << emptied->name();
    EXPECT_EQ(emptied->selectedIndex(), -1) << emptied->name();
  }
  // A tap meanwhile shows the prompt of the picker left without a choice and books nothing.
  press(*form->sbmitbtn());
  EXPECT_EQ(notice(), language("12000019"));
  EXPECT_TRUE(sentOf("bespeak/bookservice").empty());
  EXPECT_EQ(sentOf("general/district").back().get("upid").toString(), "310000");
  ASSERT_TRUE(answer("general/district", kShanghaiCities));
  ASSERT_TRUE(answer("general/district", kShanghaiDistricts));
  // No car list is answered this time: the car is still chosen, so the new districts lead straight
  // to the station lookup.
  ASSERT_TRUE(answer("general/getservicestation", kXuhuiStations));
  EXPECT_EQ(sentOf("general/getservicestation").back().get("did").toInt32(), 310104);
  press(*form->sbmitbtn());
  ASSERT_EQ(sentOf("bespeak/bookservice").size(), 1u);
  // Station 204 comes from the new district's list, so nothing of the former choice is left in the
  // booking.
  EXPECT_EQ(sentOf("bespeak/bookservice")[0].get("dealer_id").toInt32(), 204);
  // Refused so that the form stops waiting; the later tap can then reach the check for a missing
  // station.
  ASSERT_TRUE(answer("bespeak/bookservice", R"({"error":{"msg":"请稍后再试"}})"));

  // Another car: the stations were those of the former car's model.
  form->carList()->setSelectedIndex(1);
  // The former stations are gone before the new lookup is answered, so they cannot be booked in
  // the meantime.
  EXPECT_TRUE(entries(*form->serverPickList()).empty());
  EXPECT_EQ(sentOf("general/getservicestation").back().get("carmodel").toString(), "·S3 2014款 1.5L 自动舒适型");
  // A lookup that finds no station leaves none to choose.
  ASSERT_TRUE(answer("general/getservicestation", R"({"array":[]})"));
  EXPECT_EQ(form->serverPickList()->selectedIndex(), -1);
  press(*form->sbmitbtn());
  EXPECT_EQ(notice(), language("12000019"));
  EXPECT_EQ(sentOf("bespeak/bookservice").size(), 1u);
}

TEST_F(MaintainBooking, ACarChosenWithoutADistrictAsksForNoStations) {
  auto* form = openMaintenance();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(answer("general/district", kProvinces));
  ASSERT_TRUE(answer("general/district", kJiangsuCities));
  // An empty district list leaves the picker as it was and asks for no cars.
  ASSERT_TRUE(answer("general/district", R"({"array":[]})"));
  EXPECT_TRUE(sentOf("car/lists").empty());
  // Puts the cars into the store directly, as the form does not ask for them without a district.
  // The car picker must still follow the store and choose the first car.
  store().setCarList(MyObjectTranslator::recordsWithoutNulls<CarSimpleVO>(Value::parse(kTwoCars).get("array")));
  settle(100);
  EXPECT_EQ(chosenText(*form->carList()), "Kavlo S7 四驱旗舰型");
  // A car alone is not enough for a lookup; the district is missing.
  EXPECT_TRUE(sentOf("general/getservicestation").empty());
}

// The total grows by one for each wait that has ended: three taps send one booking, a refusal
// allows the second, a network failure the third and a success the fourth.
TEST_F(MaintainBooking, TapsWhileTheBookingIsOnItsWaySendNothing) {
  auto* form = filledMaintenance();
  ASSERT_NE(form, nullptr);
  fillMember(*form->userNameInput(), *form->userPhone(), *form->userEmail());
  form->kindGroup()->setSelectedIndex(0);
  press(*form->sbmitbtn());
  press(*form->sbmitbtn());
  press(*form->sbmitbtn());
  EXPECT_EQ(sentOf("bespeak/bookservice").size(), 1u);
  // A refusal ends the wait, and so does a failure on the network.
  ASSERT_TRUE(answer("bespeak/bookservice", R"({"error":{"msg":"到站日期不能早于今天"}})"));
  press(*form->sbmitbtn());
  EXPECT_EQ(sentOf("bespeak/bookservice").size(), 2u);
  // No reply of the server comes here, yet the form must be released just as after a refusal. Of
  // the two taps that follow, only the first sends.
  fail("bespeak/bookservice");
  press(*form->sbmitbtn());
  press(*form->sbmitbtn());
  EXPECT_EQ(sentOf("bespeak/bookservice").size(), 3u);
  ASSERT_TRUE(answer("bespeak/bookservice", R"({"return":"预约成功"})"));
  // Booked: the form may book again.
  showScreen(ScreenName::APPLICATION_SCREEN);
  showScreen(ScreenName::MAINTAINAPPOINTMENT_SCREEN);
  press(*form->sbmitbtn());
  EXPECT_EQ(sentOf("bespeak/bookservice").size(), 4u);
}

}  // namespace
}  // namespace app::testing

/*
 * Plays the server for the drive booking form and checks which requests it sends, what its pickers
 * hold and which notices it shows. Two chains of lookups fill the form, brand to series and
 * province to city to district, and the dealer lookup waits for the ends of both. The three place
 * levels share one action, so a test has to answer them in that order. A tap on the submit button
 * then sends the chosen ids and texts, or names the missing dealer.
 */
#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "app/expand/MyTextInput.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

constexpr const char* kBrands = R"({"array":[{"id":1,"name":"Kavlo"},{"id":2,"name":"Kavlo新能源"}]})";
// No test picks a series by hand before a booking, so the first entry is the one in use: 11 is the
// carseries that later requests must carry.
constexpr const char* kKavloSeries = R"({"array":[{"id":11,"name":"Kavlo S3"},{"id":13,"name":"Kavlo S7"}]})";
constexpr const char* kNewEnergySeries = R"({"array":[{"id":21,"name":"Kavlo E3 纯电"}]})";
constexpr const char* kNanjingDealers =
    R"({"array":[{"dealerid":101,"dealername":"南京宁众Kavlo 4S店"},{"dealerid":102,"dealername":"南京苏宁汽车城Kavlo 4S店"}]})";

class DriveBooking : public BookingFixture {
 protected:
  // Shown by its id, as nothing of the application tab shows it.
  DriveAppointmentIndexScreen* openForm() {
    showScreen(ScreenName::DRIVEAPPOINTMENT_SCREEN);
    auto* screen = tabs<DriveAppointmentTabScreen>();
    return screen ? tab<DriveAppointmentIndexScreen>(*screen) : nullptr;
  }
  // Answers both chains in the order the form asks, which leaves the first entry of each picker
  // chosen. The checks are EXPECT ones because gtest's ASSERT macros return without a value and
  // cannot stand in a function that returns a pointer. Callers therefore check the pointer
  // themselves.
  DriveAppointmentIndexScreen* filledForm() {
    auto* form = openForm();
    EXPECT_TRUE(answer("general/brands", kBrands));
    EXPECT_TRUE(answer("general/series", kKavloSeries));
    EXPECT_TRUE(answer("general/district", kProvinces));
    EXPECT_TRUE(answer("general/district", kJiangsuCities));
    EXPECT_TRUE(answer("general/district", kNanjingDistricts));
    EXPECT_TRUE(answer("general/gettrydealer", kNanjingDealers));
    return form;
  }
};

TEST_F(DriveBooking, BothCascadesRunAndTheDealersComeOnceBothAreComplete) {
  auto* form = openForm();
  ASSERT_NE(form, nullptr);
  // The form is 1500 high in its tab, so that the page scrolls over all of it.
  EXPECT_EQ(tabs<DriveAppointmentTabScreen>()->navigator()->height(), 1500);
  ASSERT_TRUE(answer("general/brands", kBrands));
  ASSERT_TRUE(answer("general/series", kKavloSeries));
  // The car side is complete here but no place is known yet, so a lookup now would go out without
  // a district.
  EXPECT_TRUE(sentOf("general/gettrydealer").empty());
  ASSERT_TRUE(answer("general/district", kProvinces));
  ASSERT_TRUE(answer("general/district", kJiangsuCities));
  ASSERT_TRUE(answer("general/district", kNanjingDistricts));
  const auto lookups = sentOf("general/gettrydealer");
  // Exactly one lookup: the steps in between must not send lookups of their own with half of the
  // ids.
  ASSERT_EQ(lookups.size(), 1u);
  EXPECT_EQ(lookups[0].get("pid").toString(), "320000");
  EXPECT_EQ(lookups[0].get("cid").toInt32(), 320100);
  EXPECT_EQ(lookups[0].get("did").toInt32(), 320102);
  EXPECT_EQ(lookups[0].get("carseries").toInt32(), 11);
  ASSERT_TRUE(answer("general/gettrydealer", kNanjingDealers));
  EXPECT_EQ(chosenText(*form->dealerPickList), "南京宁众Kavlo 4S店");
}

TEST_F(DriveBooking, ABookingWithEmptyTextsIsSentAndBookedSelectsMyBookings) {
  auto* form = filledForm();
  ASSERT_NE(form, nullptr);
  // Index 1 is the second dealer, id 102, which shows that the request follows the pick and not
  // the default first entry.
  form->dealerPickList->setSelectedIndex(1);
  press(*form->sbmitbtn);
  auto sent = sentOf("bespeak/booktry");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("dealer_id").toInt32(), 102);
  EXPECT_EQ(sent[0].get("carseries").toInt32(), 11);
  for (const char* key : {"name", "phone", "email", "arrivaltime", "bespokeremark"})
    EXPECT_EQ(sent[0].get(key).toString(), "") << key;
  // The form does not hold back empty texts; the server refuses them, and the refusal must leave
  // the member on the form tab to fill them in.
  ASSERT_TRUE(answer("bespeak/booktry", R"({"error":{"msg":"请填写联系人姓名"}})"));
  EXPECT_EQ(tabs<DriveAppointmentTabScreen>()->tabIndex(), BookingTabScreen::kFormTab);

  fillMember(*form->userNameInput, *form->userPhone, *form->userEmail);
  form->timeBtn->setDate(Value("2027-02-01"));
  form->stateText->setText("周六上午方便");
  press(*form->sbmitbtn);
  sent = sentOf("bespeak/booktry");
  ASSERT_EQ(sent.size(), 2u);
  // The date goes out without leading zeros: 2027-02-01 is sent as 2027-2-1.
  EXPECT_EQ(sent[1].get("arrivaltime").toString(), "2027-2-1");
  EXPECT_EQ(sent[1].get("bespokeremark").toString(), "周六上午方便");
  ASSERT_TRUE(answer("bespeak/booktry", R"({"return":"预约成功！您的预约号为SJ20261228002"})"));
  EXPECT_EQ(tabs<DriveAppointmentTabScreen>()->navigator()->activeScreenID(), ScreenName::DRIVEAPPOINTMENT_MY_SCREEN);
  EXPECT_EQ(notice(), "预约成功！您的预约号为SJ20261228002");
  // Arriving on the bookings tab loads its list once.
  EXPECT_EQ(sentOf("bespeak/mybooktry").size(), 1u);
}

// A choice and the pickers whose entries belonged to the former one.
struct Cascade {
  // Also serves as the name of the test instance, so it has to be unique and made of letters,
  // digits or underscores.
  const char* change;
  // A pointer to member, since the parameters are built before a form exists; the test applies it
  // to its own form.
  std::shared_ptr<MyPickerList> DriveAppointmentIndexScreen::*picker;
  // The dealer picker has to stay last, because the test expects the notice to be the prompt of
  // the last one listed.
  std::vector<std::shared_ptr<MyPickerList> DriveAppointmentIndexScreen::*> emptied;
};

class DriveCascade : public DriveBooking, public ::testing::WithParamInterface<Cascade> {};

// The new choice's lookup is left unanswered, so the checks see the form in the gap between the
// pick and the reply. Index 1 is a real change, as filledForm leaves index 0 chosen.
TEST_P(DriveCascade, ANewChoiceEmptiesWhatDependedOnTheFormerOneBeforeItsLookup) {
  auto* form = filledForm();
  ASSERT_NE(form, nullptr);
  const auto& c = GetParam();
  (form->*c.picker)->setSelectedIndex(1);
  for (auto member : c.emptied) {
    EXPECT_TRUE(entries(*(form->*member)).empty()) << (form->*member)->name();
    // The selection has to go along with the entries, or an index of the former list would remain.
    EXPECT_EQ((form->*member)->selectedIndex(), -1) << (form->*member)->name();
  }
  // Until the new choice's dealers come, a tap books nothing and names what is missing.
  press(*form->sbmitbtn);
  EXPECT_TRUE(sentOf("bespeak/booktry").empty());
  EXPECT_EQ(notice(), (form->*c.emptied.back())->prompt());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DriveCascade,
    ::testing::Values(
        Cascade{"series", &DriveAppointmentIndexScreen::carInfoPickList, {&DriveAppointmentIndexScreen::dealerPickList}},
        Cascade{"district", &DriveAppointmentIndexScreen::districtPicklist, {&DriveAppointmentIndexScreen::dealerPickList}},
        Cascade{"city", &DriveAppointmentIndexScreen::cityPicklist,
                {&DriveAppointmentIndexScreen::districtPicklist, &DriveAppointmentIndexScreen::dealerPickList}},
        Cascade{"province", &DriveAppointmentIndexScreen::provincePicklist,
                {&DriveAppointmentIndexScreen::cityPicklist, &DriveAppointmentIndexScreen::districtPicklist,
                 &DriveAppointmentIndexScreen::dealerPickList}},
        Cascade{"brand", &DriveAppointmentIndexScreen::brandPickList,
                {&DriveAppointmentIndexScreen::carInfoPickList, &DriveAppointmentIndexScreen::dealerPickList}}),
    [](const ::testing::TestParamInfo<Cascade>& named) { return std::string(named.param.change); });

TEST_F(DriveBooking, TheNewChoicesDealersAreLookedUpAndAnEmptyAnswerLeavesNoneToChoose) {
  auto* form = filledForm();
  ASSERT_NE(form, nullptr);
  // The second city is 320500; its first district, 320505, is chosen once the reply fills the
  // picker.
  form->cityPicklist->setSelectedIndex(1);
  ASSERT_TRUE(answer("general/district", kSuzhouDistricts));
  const auto lookups = sentOf("general/gettrydealer");
  // The first lookup is the one from filledForm, so the new one is at index 1.
  ASSERT_EQ(lookups.size(), 2u);
  EXPECT_EQ(lookups[1].get("cid").toInt32(), 320500);
  EXPECT_EQ(lookups[1].get("did").toInt32(), 320505);
  // No dealer of 虎丘区 sells the series: the 南京 dealers are not offered in their place.
  ASSERT_TRUE(answer("general/gettrydealer", R"({"array":[]})"));
  EXPECT_TRUE(entries(*form->dealerPickList).empty());
  press(*form->sbmitbtn);
  EXPECT_EQ(notice(), "请选择预约经销商");
  EXPECT_TRUE(sentOf("bespeak/booktry").empty());
}

// The place chain still runs down to a district under the id 0, so it is the province id alone
// that holds back the lookup. Without dealers the booking cannot be sent either.
TEST_F(DriveBooking, AProvinceWithoutAPositiveIdBringsNoDealerLookup) {
  auto* form = openForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(answer("general/brands", kBrands));
  ASSERT_TRUE(answer("general/series", kKavloSeries));
  ASSERT_TRUE(answer("general/district", R"({"array":[{"id":"0","name":"全国"}]})"));
  ASSERT_TRUE(answer("general/district", kShanghaiCities));
  ASSERT_TRUE(answer("general/district", kShanghaiDistricts));
  EXPECT_TRUE(sentOf("general/gettrydealer").empty());
  press(*form->sbmitbtn);
  EXPECT_EQ(notice(), "请选择预约经销商");
}

TEST_F(DriveBooking, TapsWhileTheBookingIsOnItsWaySendNothing) {
  auto* form = filledForm();
  ASSERT_NE(form, nullptr);
  press(*form->sbmitbtn);
  press(*form->sbmitbtn);
  // Two taps make one request. The failure below ends the wait, so the next two taps add one more
  // and the total is 2, not 4.
  EXPECT_EQ(sentOf("bespeak/booktry").size(), 1u);
  fail("bespeak/booktry");
  press(*form->sbmitbtn);
  press(*form->sbmitbtn);
  EXPECT_EQ(sentOf("bespeak/booktry").size(), 2u);
}

}  // namespace
}  // namespace app::testing

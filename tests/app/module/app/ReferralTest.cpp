/*
 * Tests the referral campaign from its introduction through the application form to the
 * confirmation. Helpers reach the nested screens in steps: the campaign holds a navigator for its
 * tabs, and the join tab holds another that shows either the form or the result. The form's
 * pickers fill through a chain of lookups, so a test has to answer the requests in the order in
 * which the form sends them before the form is complete. The stored role and the object in
 * AppModelLocator are shared state, which some tests set or clear before they act.
 */
#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "app/command/app/friendmeet/PDLApplyCommand.h"
#include "app/model/RoleVO.h"
#include "app/module/app/screen/ridersPrivilege/JoinActivityScreen.h"
#include "app/module/app/screen/ridersPrivilege/JoinResultScreen.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeFlowScreen.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeInforScreen.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeJoinScreen.h"
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"
#include "app/module/app/view/ridersPrivilege/RiderPrivilegeInfoPanel.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/MyPhonePanel.h"
#include "platform/controls/Check.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// Ends 2027-06-30 12:00 UTC: the same day in every time zone within twelve hours.
constexpr const char* kIntro =
    R"({"array":{"activity_endtime":1814356800,"activity_con":"推荐规则第一条#####活动协议正文#####不显示的部分",
       "old_car":[{"name":"K币","value":"2000 K币"},{"name":"积分","value":"  "},{"name":"缺值"},{"name":"保养","value":"免费保养一次"}],
       "pre_car":[{"name":"礼包","value":""}]}})";
// The third brand has position 2 and id 3, which lets the submit test tell which of the two a
// request carries.
constexpr const char* kBrands =
    R"({"array":[{"id":1,"name":"Kavlo"},{"id":2,"name":"Kavlo新能源"},{"id":3,"name":"Kavlo进口车"}]})";
constexpr const char* kSeries = R"({"array":[{"id":11,"name":"Kavlo S3"},{"id":13,"name":"Kavlo S7"}]})";
constexpr const char* kImportSeries = R"({"array":[{"id":31,"name":"Kavlo X9"}]})";
constexpr const char* kModels = R"({"array":[{"id":1101,"name":"2014款 1.5L 手动舒适型"}]})";
constexpr const char* kDealers =
    R"({"array":[{"dealerid":101,"dealername":"南京宁众Kavlo 4S店"},{"dealerid":102,"dealername":"南京苏宁汽车城Kavlo 4S店"}]})";
constexpr const char* kApplied = R"({"array":{"applyid":7001,"commobile":"13801386721","status":"待审核"}})";

class Referral : public BookingFixture {
 protected:
  // The role is stored after logIn, so the one with the given mobile is what the form finds. An
  // empty mobile stands for a member who has none on record.
  void logInWithMobile(const std::string& mobile) {
    logIn("42", "k9", "老司机");
    store().setRoleVO(RoleVO::getInstanceByObject(Value::object(
        {{"uid", Value("42")}, {"username", Value("老司机")}, {"mobile", Value(mobile)}})));
  }
  // Null when another screen is active, which makes shownTab and joinShows return null as well.
  RidersPrivilegeTabScreen* campaign() const {
    return dynamic_cast<RidersPrivilegeTabScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  RidersPrivilegeTabScreen* openCampaign() {
    showScreen(ScreenName::RIDERSPRIVILEGE_TAB_SCREEN);
    return campaign();
  }
  // Casts the active screen of the campaign's navigator, so a null result means that the campaign
  // is not on show or that another tab is.
  template <class T>
  T* shownTab() const {
    return campaign() ? dynamic_cast<T*>(campaign()->navigator()->activeScreen().get()) : nullptr;
  }
  template <class T>
  T* joinShows() const {
    auto* join = shownTab<RiderPrivilegeJoinScreen>();
    return join ? dynamic_cast<T*>(join->navigator->activeScreen().get()) : nullptr;
  }
  // Goes to the join tab through the campaign's own handler. The result is null if that tab shows
  // something other than the form.
  JoinActivityScreen* openJoin() {
    openCampaign();
    campaign()->myHandler();
    settle();
    return joinShows<JoinActivityScreen>();
  }
  // The form after its own chain has run: the member's two cars, Kavlo, Kavlo S3, its
  // models, 江苏省, 南京市 and its two dealers.
  JoinActivityScreen* filledJoin() {
    logInWithMobile("13801386721");
    store().setCarList(nullptr);
    auto* form = openJoin();
    // The order of the answers is the order of the chain: each lookup goes out after the reply it
    // depends on. general/district is answered twice, first with provinces and then with cities.
    // These are EXPECTs because ASSERT macros can only be used in functions that return void.
    EXPECT_TRUE(answer("car/lists", kTwoCars));
    EXPECT_TRUE(answer("general/brands", kBrands));
    EXPECT_TRUE(answer("general/series", kSeries));
    EXPECT_TRUE(answer("general/models", kModels));
    EXPECT_TRUE(answer("general/district", kProvinces));
    EXPECT_TRUE(answer("general/district", kJiangsuCities));
    EXPECT_TRUE(answer("general/gettrydealer", kDealers));
    return form;
  }
  static void fillBuyer(JoinActivityScreen& form) {
    form.proName->setText("王小明");
    form.proMobile->setText("13912345678");
    form.proEmail->setText("wxm@example.com");
    form.proZipcode->setText("210000");
    form.proAddress->setText("江苏省南京市");
    form.proDetailAddress->setText(" 玄武区中山路 1 号 ");
  }
  // Gives each row as name=value. With left true these are the awards of old_car, with false those
  // of pre_car.
  static std::vector<std::string> rowTexts(const RiderPrivilegeInforScreen& intro, bool left) {
    std::vector<std::string> out;
    for (const auto& [name, value] : intro.rows(left)) out.push_back(name->text() + "=" + value->text());
    return out;
  }
};

TEST_F(Referral, TheIntroductionShowsTheEndDateTheRewardsWithAValueAndKeepsTheAgreement) {
  auto* screen = openCampaign();
  ASSERT_NE(screen, nullptr);
  auto* intro = shownTab<RiderPrivilegeInforScreen>();
  ASSERT_NE(intro, nullptr) << "the campaign opens on its introduction";
  const double rightBoxHeight = intro->newBox->height();
  ASSERT_EQ(sentOf("pdl/index").size(), 1u);
  ASSERT_TRUE(answer("pdl/index", kIntro));
  settle(1000);
  EXPECT_NE(intro->timeText->text().find("2027年06月30日"), std::string::npos) << intro->timeText->text();
  // Of the four old_car entries, the one with two spaces and the one without a value are dropped,
  // so two rows remain.
  EXPECT_EQ(rowTexts(*intro, true), (std::vector<std::string>{"K币=2000 K币", "保养=免费保养一次"}))
      << "an award whose value is missing or blank has no row";
  EXPECT_TRUE(rowTexts(*intro, false).empty());
  EXPECT_EQ(intro->newBox->height(), rightBoxHeight) << "a box without a shown award keeps its height";
  EXPECT_GT(intro->oldBox->height(), 0);
  std::vector<std::string> rules;
  for (const auto& child : intro->contentText->children())
    if (auto* label = dynamic_cast<platform::controls::Label*>(child.get())) rules.push_back(label->text());
  EXPECT_EQ(rules, (std::vector<std::string>{"推荐规则第一条"}));

  // The agreement is the second part only; ticking leads to the join tab.
  press(*intro->introBtn);
  settle();
  auto panel = RiderPrivilegeInfoPanel::instance();
  ASSERT_TRUE(isOpen(panel.get()));
  // activity_con is split at #####: part one became the rules above, part two is shown here, and
  // part three appears in neither.
  EXPECT_EQ(panel->textLabel()->text(), "活动协议正文");
  panel->agreeCheck()->setIsSelected(true);
  settle();
  EXPECT_FALSE(isOpen(panel.get()));
  EXPECT_NE(shownTab<RiderPrivilegeJoinScreen>(), nullptr);

  // Each opening starts unticked.
  campaign()->btnGroup()->setSelectedIndex(RidersPrivilegeTabScreen::kIntroTab);
  settle();
  ASSERT_NE(shownTab<RiderPrivilegeInforScreen>(), nullptr);
  press(*shownTab<RiderPrivilegeInforScreen>()->introBtn);
  settle();
  EXPECT_TRUE(isOpen(panel.get()));
  // The panel is a shared instance, so the tick from the first opening would still be there if
  // opening did not clear it.
  EXPECT_FALSE(panel->agreeCheck()->isSelected());
}

TEST_F(Referral, RulesWithoutASeparatorHaveNoAgreementAndAFailedRequestKeepsWhatWasShown) {
  openCampaign();
  auto* intro = shownTab<RiderPrivilegeInforScreen>();
  ASSERT_TRUE(answer("pdl/index", R"({"array":{"activity_endtime":1814356800,"activity_con":"只有规则",
       "old_car":[{"name":"K币","value":"500"}],"pre_car":[]}})"));
  settle(1000);
  press(*intro->introBtn);
  settle();
  ASSERT_TRUE(isOpen(RiderPrivilegeInfoPanel::instance().get()));
  // With no ##### in the text there is no second part; the panel still opens, with empty text.
  EXPECT_EQ(RiderPrivilegeInfoPanel::instance()->textLabel()->text(), "");
  backKey();
  // Coming back asks again; an error changes nothing of the introduction.
  campaign()->btnGroup()->setSelectedIndex(RidersPrivilegeTabScreen::kFlowTab);
  settle();
  campaign()->btnGroup()->setSelectedIndex(RidersPrivilegeTabScreen::kIntroTab);
  settle();
  ASSERT_EQ(sentOf("pdl/index").size(), 2u);
  ASSERT_TRUE(answer("pdl/index", R"({"error":{"msg":"活动已结束"}})"));
  EXPECT_EQ(rowTexts(*intro, true), (std::vector<std::string>{"K币=500"}));
  // A success without an introduction stores nothing either.
  campaign()->btnGroup()->setSelectedIndex(RidersPrivilegeTabScreen::kFlowTab);
  settle();
  campaign()->btnGroup()->setSelectedIndex(RidersPrivilegeTabScreen::kIntroTab);
  settle();
  ASSERT_TRUE(answer("pdl/index", R"({"return":"ok"})"));
  EXPECT_EQ(rowTexts(*intro, true), (std::vector<std::string>{"K币=500"}));
}

TEST_F(Referral, LeavingTheCampaignOnAnotherTabReopensItOnTheIntroductionWithANewRequest) {
  openJoin();
  ASSERT_NE(shownTab<RiderPrivilegeJoinScreen>(), nullptr);
  const std::size_t asked = sentOf("pdl/index").size();
  press(*campaign()->backBtn());
  settle();
  EXPECT_EQ(mainUI()->navigator()->activeScreenID(), ScreenName::APPLICATION_SCREEN);
  openCampaign();
  EXPECT_NE(shownTab<RiderPrivilegeInforScreen>(), nullptr);
  EXPECT_EQ(sentOf("pdl/index").size(), asked + 1);
}

TEST_F(Referral, TheRulesGoOnPastAPictureThatNeverComes) {
  openCampaign();
  ASSERT_TRUE(answer("pdl/index", R"({"array":{"activity_endtime":1814356800,
      "activity_con":"第一条\n<img src='data/app/pdl/gone.png' />\n第二条#####协议","old_car":[],"pre_car":[]}})"));
  // The pictures come one at a time: the banner, then the rules' picture, neither delivered.
  for (int round = 0; round < 3; ++round) {
    settle(500);
    // Fails the pending picture downloads with 404. Requests with index.php in their URL are the
    // server calls and are left alone. One round is not enough, since the next picture is asked
    // for only after the former one has ended.
    for (const auto& sent : rt->http.requests())
      if (sent.state == platform::testing::FakeHttpClient::State::Pending &&
          sent.request.url.find("index.php") == std::string::npos)
        rt->http.reply(sent.id, "", 0, 404);
  }
  settle(2000);
  auto* intro = shownTab<RiderPrivilegeInforScreen>();
  std::vector<std::string> rules;
  for (const auto& child : intro->contentText->children())
    if (auto* label = dynamic_cast<platform::controls::Label*>(child.get())) rules.push_back(label->text());
  // The picture that failed leaves no label, and the text after it is still laid out.
  EXPECT_EQ(rules, (std::vector<std::string>{"第一条", "第二条"}));
  EXPECT_FALSE(intro->rulesLayout().isLayingOut());
}

TEST_F(Referral, TheChecksShowOnlyTheLastFailingMessage) {
  // One way to make the submit fail. change runs on the form just before the tap, and notice is
  // the single message expected even if several checks fail.
  struct Case {
    const char* name;
    std::string mobile;
    std::function<void(JoinActivityScreen&)> change;
    std::string notice;
    bool phonePanel;
  };
  // The checks go on after a failure and each failure replaces the message, so the last one
  // decides: with name, detail address and dealer all empty, only 12000019 is shown. A missing
  // recommending mobile is the exception, as it ends the checks at once and opens the phone panel.
  const Case cases[] = {
      {"no recommending mobile ends the checks", "", [](JoinActivityScreen&) {}, language("10000231"), true},
      {"the buyer's address row is required", "13801386721",
       [](JoinActivityScreen& f) { f.proAddress->setText(""); }, language("12000011"), false},
      {"several empty: the last one", "13801386721",
       [](JoinActivityScreen& f) {
         f.proName->setText("");
         f.proDetailAddress->setText("");
         f.dealerPicker->setSelectedIndex(-1);
       },
       language("12000019"), false},
      {"white space counts as content, the owner's e-mail may stay empty", "13801386721",
       [](JoinActivityScreen& f) {
         f.proName->setText(" ");
         f.comEmail->setText("");
         f.seriesPicker->setSelectedIndex(-1);
       },
       language("12000014"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    logInWithMobile(c.mobile);
    auto* form = openJoin();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(answer("car/lists", kTwoCars));
    if (!c.mobile.empty()) {
      ASSERT_TRUE(answer("general/brands", kBrands));
      ASSERT_TRUE(answer("general/series", kSeries));
      ASSERT_TRUE(answer("general/models", kModels));
      ASSERT_TRUE(answer("general/district", kProvinces));
      ASSERT_TRUE(answer("general/district", kJiangsuCities));
      ASSERT_TRUE(answer("general/gettrydealer", kDealers));
      fillBuyer(*form);
    }
    // The phone panel may be open before the submit. It is closed first, so that finding it open
    // afterwards shows that the submit opened it.
    if (isOpen(MyPhonePanel::instance().get())) backKey();
    settle(3000);
    ASSERT_FALSE(isOpen(MyPhonePanel::instance().get()));
    c.change(*form);
    press(*form->submitBtn);
    EXPECT_EQ(notice(), c.notice);
    EXPECT_EQ(isOpen(MyPhonePanel::instance().get()), c.phonePanel);
    EXPECT_TRUE(sentOf("pdl/apply").empty());
    TearDown();
  }
}

TEST_F(Referral, ASubmitSendsTheTypedFieldsOnceAndTheConfirmationSendsItsResultAgain) {
  auto* form = filledJoin();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->comUserName->text(), "老司机");
  EXPECT_EQ(form->comMobile->text(), "13801386721");
  EXPECT_FALSE(form->comMobile->isEditable());
  fillBuyer(*form);
  form->comEmail->setText("lsj@example.com");
  form->carPicker->setSelectedIndex(1);
  // The third brand: its series, models and, as a city is chosen, its dealers come anew.
  form->brandPicker->setSelectedIndex(2);
  settle();
  // Position 2 in the picker is brand id 3: lookups go by id.
  ASSERT_EQ(sentOf("general/series").back().get("brandid").toInt32(), 3);
  ASSERT_TRUE(answer("general/series", kImportSeries));
  ASSERT_TRUE(answer("general/models", kModels));
  EXPECT_EQ(sentOf("general/district").size(), 2u) << "the districts start only with the first models";
  // No series was picked by hand. The first entry of the new list, id 31, is chosen when the list
  // arrives, and the dealer lookup uses it.
  ASSERT_EQ(sentOf("general/gettrydealer").back().get("carseries").toInt32(), 31);
  ASSERT_TRUE(answer("general/gettrydealer", kDealers));
  form->dealerPicker->setSelectedIndex(1);

  press(*form->submitBtn);
  press(*form->submitBtn);
  const auto sent = sentOf("pdl/apply");
  ASSERT_EQ(sent.size(), 1u) << "a tap while the recommendation is on its way sends nothing";
  // Both sides are compared as text. The owner's fields that were not typed are expected to be
  // empty, and the detail address keeps its outer spaces.
  const std::pair<const char*, Value> expected[] = {
      {"comusername", Value("老司机")},       {"commobile", Value("13801386721")},
      {"comemail", Value("lsj@example.com")}, {"comzipcode", Value("")},
      {"comaddress", Value("")},              {"cprovince", Value("")},
      {"scity", Value("")},                   {"comcar", Value("·S3 2014款 1.5L 自动舒适型##LKV1C5D20EA067890")},
      {"prospectivename", Value("王小明")},   {"prospectivemobile", Value("13912345678")},
      {"prospectiveemail", Value("wxm@example.com")}, {"prospectivezipcode", Value("210000")},
      {"address", Value(" 玄武区中山路 1 号 ")},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(sent[0].get(key).toString(), value.toString()) << key;
  // brand and carsets carry picker positions: 2 for the brand with id 3 and 0 for the series with
  // id 31. The dealer goes by its id instead, so position 1 becomes 102.
  EXPECT_EQ(sent[0].get("brand").toInt32(), 2) << "the brand's position, not its id";
  EXPECT_EQ(sent[0].get("carsets").toInt32(), 0);
  EXPECT_EQ(sent[0].get("dealer_id").toInt32(), 102);
  EXPECT_FALSE(sent[0].has("back"));

  ASSERT_TRUE(answer("pdl/apply", kApplied));
  auto* result = joinShows<JoinResultScreen>();
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result->resultText->text().find("13801386721"), std::string::npos);
  EXPECT_EQ(campaign()->scroll()->verticalScrollPosition(), 0);
  press(*result->againBtn);
  press(*result->againBtn);
  settle();
  const auto again = sentOf("pdl/again");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].get("applyid").toInt32(), 7001);
  EXPECT_EQ(again[0].get("commobile").toString(), "13801386721");
  ASSERT_TRUE(answer("pdl/again", R"({"array":{"applyid":7001,"commobile":"13801386721","times":2}})"));
  // The reply to pdl/again replaces the stored result; times was not in the first one.
  EXPECT_EQ(AppModelLocator::getInstance().pdlObj.get("times").toInt32(), 2);

  // Back on the join tab: the form with its former entries.
  campaign()->btnGroup()->setSelectedIndex(RidersPrivilegeTabScreen::kFlowTab);
  settle();
  campaign()->myHandler();
  settle();
  // The very same form object, so its entries survived the confirmation and a change of tabs.
  ASSERT_EQ(joinShows<JoinActivityScreen>(), form);
  EXPECT_EQ(form->proName->text(), "王小明");
}

TEST_F(Referral, ASuccessWithoutAResultShowsANeutralNoticeAndAgainSendsNothing) {
  auto* form = filledJoin();
  ASSERT_NE(form, nullptr);
  fillBuyer(*form);
  // pdlObj is shared through the singleton, so a result left by an earlier submit has to be
  // cleared for the null check below to mean anything.
  AppModelLocator::getInstance().pdlObj = Value::null();
  press(*form->submitBtn);
  ASSERT_TRUE(answer("pdl/apply", R"({"debug":"ok"})"));
  EXPECT_EQ(notice(), PDLApplyCommand::kNoResultNotice);
  EXPECT_EQ(joinShows<JoinActivityScreen>(), form) << "nothing to confirm";
  EXPECT_TRUE(AppModelLocator::getInstance().pdlObj.isNull());
  // Shown by itself, the confirmation has nothing to send again.
  shownTab<RiderPrivilegeJoinScreen>()->navigator->showScreenWithData(RiderPrivilegeJoinScreen::RESULT);
  settle();
  press(*joinShows<JoinResultScreen>()->againBtn);
  settle();
  EXPECT_TRUE(sentOf("pdl/again").empty());
}

// A changed choice and the pickers whose entries belonged to the former one.
struct JoinCascade {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must be unique.
  const char* change;
  // Pointers to members, because the parameters are built before any form exists; the test applies
  // them to its own form.
  std::shared_ptr<MyPickerList> JoinActivityScreen::*picker;
  std::vector<std::shared_ptr<MyPickerList> JoinActivityScreen::*> emptied;
};

class ReferralCascade : public Referral, public ::testing::WithParamInterface<JoinCascade> {};

TEST_P(ReferralCascade, ANewChoiceEmptiesItsDependentsBeforeTheirLookup) {
  auto* form = filledJoin();
  ASSERT_NE(form, nullptr);
  fillBuyer(*form);
  const auto& c = GetParam();
  (form->*c.picker)->setSelectedIndex(1);
  // No reply has been given since the new choice, so the dependents must be empty already and not
  // merely refilled later.
  for (auto member : c.emptied) {
    EXPECT_TRUE(entries(*(form->*member)).empty()) << (form->*member)->name();
    EXPECT_EQ((form->*member)->selectedIndex(), -1) << (form->*member)->name();
  }
  press(*form->submitBtn);
  EXPECT_TRUE(sentOf("pdl/apply").empty()) << "nothing of the former choice is sent";
}

// Two chains meet in the dealer picker: brand, series, model and province, city. A change empties
// what lies further down its own chain and, in each case, the dealers.
INSTANTIATE_TEST_SUITE_P(
    Choices, ReferralCascade,
    ::testing::Values(
        JoinCascade{"brand", &JoinActivityScreen::brandPicker,
                    {&JoinActivityScreen::seriesPicker, &JoinActivityScreen::modelPicker, &JoinActivityScreen::dealerPicker}},
        JoinCascade{"series", &JoinActivityScreen::seriesPicker,
                    {&JoinActivityScreen::modelPicker, &JoinActivityScreen::dealerPicker}},
        JoinCascade{"province", &JoinActivityScreen::provincePicker,
                    {&JoinActivityScreen::cityPicker, &JoinActivityScreen::dealerPicker}},
        JoinCascade{"city", &JoinActivityScreen::cityPicker, {&JoinActivityScreen::dealerPicker}}),
    [](const ::testing::TestParamInfo<JoinCascade>& named) { return std::string(named.param.change); });

TEST_F(Referral, WithoutAMemberTheFormOpensTheLoginPanelAndALoginFillsAndLocksTheOwnersRows) {
  store().setRoleVO(nullptr);
  auto* form = openJoin();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(isOpen(LoginPanel::instance().get()));
  EXPECT_TRUE(form->comUserName->isEditable());
  backKey();
  // The login happens while the form is on show; it has to take over the new member without being
  // opened again.
  logInWithMobile("13801386721");
  settle();
  EXPECT_EQ(form->comUserName->text(), "老司机");
  EXPECT_FALSE(form->comUserName->isEditable());
}

}  // namespace
}  // namespace app::testing

/*
 * Takes a member's K card through activation and replacement with faked replies, and checks what
 * is sent, shown and kept. The kcard/index reply sets the card's state, the state decides which
 * form the button on the member's card opens, and a successful form leads back to that card and
 * asks for the list again. The replacement form sends its lookups in a chain, province, city,
 * district and then the verification picture, so the replies have to come in that order. Two
 * further tests cover how the cost is read from its reply and where the picture's answer may turn
 * up.
 */
#include <gtest/gtest.h>

#include "AppTabFixture.h"
#include "app/command/app/kcard/KcardCreditCommand.h"
#include "app/core/AppConfig.h"
#include "app/expand/BottomTip.h"
#include "app/expand/MyPickerList.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/VerificationVO.h"
#include "app/module/app/screen/kcard/KCardActivatingScreen.h"
#include "app/module/app/screen/kcard/KCardReplacementScreen.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/module/app/screen/kcard/MyKCardScreen.h"
#include "app/net/MonitorManager.h"
#include "app/utils/LocalStoreManager.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Image.h"

namespace app::testing {
namespace {

using platform::runtime::Value;
namespace controls = platform::controls;

// Builds a kcard/index reply with one card in which only card_status varies, since the status is
// what decides the form on offer. The cards sit in mycards, inside the first entry of the array.
std::string cardsReply(const std::string& status) {
  std::string reply = R"({"array":[{"mycards":[{"card_id":5001,"used_time":"2026-12-28","card_number":"KV62080086000001",)";
  reply += R"("card_type":"虚拟K卡","card_status":")";
  reply += status;
  reply += R"("}]}]})";
  return reply;
}

// The ids follow the walk from one level to the next: choosing 310000 asks for its cities, 310100
// for its districts. Jiangsu has two cities, so a test can see that the first one is chosen.
constexpr const char* kProvinces = R"({"array":[{"id":310000,"name":"上海市"},{"id":320000,"name":"江苏省"}]})";
constexpr const char* kShanghai = R"({"array":[{"id":310100,"name":"上海市"}]})";
constexpr const char* kJiangsu = R"({"array":[{"id":320100,"name":"南京市"},{"id":320500,"name":"苏州市"}]})";
constexpr const char* kPudong = R"({"array":[{"id":310115,"name":"浦东新区"},{"id":310112,"name":"闵行区"}]})";
// The code mixes letter cases so that the check can be tried with another spelling, and the img
// path has to match the one deliverPicture() looks for.
constexpr const char* kVerificationReply = R"({"array":{"code":"K7q2","img":"verify/k7q2.png"}})";

class KCardForms : public AppTabFixture {
 protected:
  // The card screen on the member's card, the member holding a card in that state.
  KCardScreen* cardWith(const std::string& status) {
    openApplicationTab();
    showScreen(ScreenName::KCARD_SCREEN);
    EXPECT_TRUE(answer("kcard/index", cardsReply(status)));
    // The tab is chosen after the card list has been answered, so the member's card is drawn from
    // the given status.
    card()->btnGroup()->setSelectedIndex(KCardScreen::kMyCardTab);
    settle();
    return card();
  }
  KCardScreen* card() const { return dynamic_cast<KCardScreen*>(mainUI()->navigator()->activeScreen().get()); }
  template <class T>
  T* tab() const {
    // The cast gives null when another kind of screen is in the tab area, so this also serves to
    // check which tab or form is on show.
    auto* c = card();
    return c ? dynamic_cast<T*>(c->navigator()->activeScreen().get()) : nullptr;
  }
  // The form the member's card leads to, opened by its button.
  template <class T>
  T* openForm(const std::string& status) {
    // Gives null both when the member's card is not on show and when its button leads to a form of
    // another type, so callers assert the result before using it.
    cardWith(status);
    auto* mine = tab<MyKCardScreen>();
    if (!mine) return nullptr;
    trigger(*mine->formBtn());
    settle();
    return tab<T>();
  }
  // A tip that is hidden or has no parent counts as no notice, even if its label still holds older
  // text.
  static std::string notice() {
    const auto& tip = BottomTip::instance();
    return tip && tip->visible() && tip->parent() ? tip->label()->text() : std::string();
  }
  // Puts an empty text in the tip, so that a notice left by an earlier step can't pass for the one
  // expected next.
  void clearNotice() {
    BottomTip::show("");
    settle();
  }
  // Answers the pending verification picture with a picture.
  bool deliverPicture() {
    // Answers the first matching request that is still pending and stops there. False means that
    // no picture was being waited for.
    for (const auto& sent : rt->http.requests())
      if (sent.state == platform::testing::FakeHttpClient::State::Pending &&
          sent.request.url.find("kavlo/verify/k7q2.png") != std::string::npos) {
        rt->http.replyBytes(sent.id, {1, 2, 3});
        settle(100);
        return true;
      }
    return false;
  }
  // The replacement form with its regions walked down and its first picture in.
  KCardReplacementScreen* readyReplacement() {
    auto* form = openForm<KCardReplacementScreen>("已激活");
    if (!form) return nullptr;
    // The order is fixed by the form: the province reply sends the city lookup, the city reply the
    // district lookup, and the first verification request goes out after the districts are in.
    EXPECT_TRUE(answer("kcard/credit", R"({"return":200})"));
    EXPECT_TRUE(answer("general/district", kProvinces));
    EXPECT_TRUE(answer("general/district", kShanghai));
    EXPECT_TRUE(answer("general/district", kPudong));
    EXPECT_TRUE(answer("general/verification", kVerificationReply));
    EXPECT_TRUE(deliverPicture());
    return form;
  }
};

TEST_F(KCardForms, TheMembersCardOffersTheFormItsStateAllowsInTheTabArea) {
  struct Case {
    const char* status;
    const char* label;  // empty: no button
    std::string_view form;
  };
  // A card applied for or reissued can be activated, an active one can be replaced, and a void one
  // has no form.
  const Case cases[] = {
      {"已申领", "激活", ScreenName::KCARD_ACTIVATING_SCREEN},
      {"已补领", "激活", ScreenName::KCARD_ACTIVATING_SCREEN},
      {"已激活", "补领", ScreenName::KCARD_REPLACEMENT_SCREEN},
      {"已作废", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    auto* screen = cardWith(c.status);
    ASSERT_NE(screen, nullptr);
    auto* mine = tab<MyKCardScreen>();
    ASSERT_NE(mine, nullptr);
    if (c.form.empty()) {
      EXPECT_FALSE(mine->formBtn()->visible());
    } else {
      ASSERT_TRUE(mine->formBtn()->visible());
      EXPECT_EQ(mine->formBtn()->label(), c.label);
      trigger(*mine->formBtn());
      settle();
      EXPECT_EQ(screen->navigator()->activeScreenID(), c.form);
      EXPECT_EQ(screen->buttons().size(), 3u) << "the forms add no tab buttons";
      // A form belongs to none of the three tabs, so the group has nothing selected while one is
      // open.
      EXPECT_EQ(screen->btnGroup()->selectedIndex(), -1);
      // Any tab leads away from the form.
      screen->btnGroup()->setSelectedIndex(KCardScreen::kMyCardTab);
      settle();
      EXPECT_NE(tab<MyKCardScreen>(), nullptr);
    }
    // Leaves the card screen so that the next case opens it anew and gets its own card list
    // request to answer.
    showScreen(ScreenName::APPLICATION_SCREEN);
  }
}

TEST_F(KCardForms, ActivationSendsTheTypedCardAndTheChosenCarOnceThenShowsTheCard) {
  auto* form = openForm<KCardActivatingScreen>("已申领");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(bodiesOf("car/lists").size(), 1u) << "the cars are asked for at the form's arrival";
  ASSERT_TRUE(answer("car/lists", R"({"array":[{"carid":301,"caridnum":"沪A7K82Q","subtypename":"Kavlo S7 四驱旗舰型"},
                                               {"carid":302,"caridnum":"沪B3M52L","subtypename":"Kavlo S3 自动舒适型"}]})"));
  ASSERT_EQ(form->carPicker()->selectedIndex(), 0) << "filling the picker chooses the first car";

  form->numInput()->setText("KV62080086000001");
  form->codeInput()->setText("604218");
  // Nothing is answered between the two taps, so the second one meets an activation still on its
  // way.
  trigger(*form->submitBtn());
  trigger(*form->submitBtn());
  const auto sent = bodiesOf("kcard/active");
  ASSERT_EQ(sent.size(), 1u) << "a second tap while the activation is on its way sends nothing";
  EXPECT_EQ(sent[0].get("num").toString(), "KV62080086000001");
  EXPECT_EQ(sent[0].get("code").toString(), "604218");
  // The car goes out as one string, its carid and its plate joined by a dash: 301 and 沪A7K82Q.
  EXPECT_EQ(sent[0].get("mycar").toString(), "301-沪A7K82Q");

  // Opening the screen has already asked for the list, so the count is taken here and compared
  // with one more after success.
  const std::size_t listsBefore = bodiesOf("kcard/index").size();
  ASSERT_TRUE(answer("kcard/active", R"({"return":"激活成功"})"));
  EXPECT_EQ(notice(), "激活成功");
  EXPECT_NE(tab<MyKCardScreen>(), nullptr) << "success shows the member's card";
  ASSERT_EQ(bodiesOf("kcard/index").size(), listsBefore + 1) << "the card list is asked again";
  ASSERT_TRUE(answer("kcard/index", cardsReply("已激活")));
  // The new list carries the active state, so the button now offers a replacement instead of an
  // activation.
  EXPECT_EQ(tab<MyKCardScreen>()->formBtn()->label(), "补领");
}

TEST_F(KCardForms, ActivationWithoutACarSendsNothing) {
  auto* form = openForm<KCardActivatingScreen>("已申领");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(answer("car/lists", R"({"array":[]})"));
  // With no cars there is nothing to choose, and so no carid and plate to make up the mycar value.
  EXPECT_EQ(form->carPicker()->selectedIndex(), -1);
  form->numInput()->setText("KV62080086000001");
  trigger(*form->submitBtn());
  EXPECT_TRUE(bodiesOf("kcard/active").empty());
}

TEST_F(KCardForms, ReplacementWalksTheRegionsDownAndShowsThePictureWithTheCost) {
  auto* form = openForm<KCardReplacementScreen>("已激活");
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(bodiesOf("kcard/credit").size(), 1u);
  ASSERT_TRUE(answer("kcard/credit", R"({"return":200})"));
  ASSERT_TRUE(answer("general/district", kProvinces));
  auto asked = bodiesOf("general/district");
  // Two lookups are out though nobody touched a picker: filling the provinces chose the first one,
  // and that choice asked for the cities under 310000.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].get("level").toInt32(), 1);
  EXPECT_EQ(asked[1].get("level").toInt32(), 2);
  EXPECT_EQ(asked[1].get("upid").toInt32(), 310000);
  ASSERT_TRUE(answer("general/district", kShanghai));
  EXPECT_TRUE(bodiesOf("general/verification").empty()) << "the first picture waits for the districts";
  ASSERT_TRUE(answer("general/district", kPudong));
  ASSERT_EQ(bodiesOf("general/verification").size(), 1u);
  ASSERT_TRUE(answer("general/verification", kVerificationReply));
  ASSERT_TRUE(deliverPicture());
  // The figure is the 200 of the kcard/credit reply with the coin's name added.
  EXPECT_EQ(form->costLabel()->text(), "200K币");
  EXPECT_EQ(form->verificationImage()->texture()->width(), 150);

  // A province chosen empties the city and district pickers before their lookup.
  form->picker(1)->setSelectedIndex(1);
  settle();
  for (int level : {2, 3}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(form->picker(level)->selectedIndex(), -1);
    EXPECT_EQ(form->picker(level)->dataProvider(), nullptr);
  }
  asked = bodiesOf("general/district");
  // The newest request is the one for the cities of Jiangsu, the second province, whose id is
  // 320000.
  EXPECT_EQ(asked.back().get("upid").toInt32(), 320000);
  ASSERT_TRUE(answer("general/district", kJiangsu));
  EXPECT_EQ(form->picker(2)->selectedItem().as<DistrictVO>()->name, "南京市");
  EXPECT_EQ(form->picker(3)->dataProvider(), nullptr) << "the districts of Nanjing are still to come";

  // "换一张" asks for another picture at any time.
  trigger(*form->refreshBtn());
  // One request came from the first walk and one from this tap; changing the province in between
  // added none.
  EXPECT_EQ(bodiesOf("general/verification").size(), 2u);
}

TEST_F(KCardForms, ReplacementChecksStopAtTheFirstFailureAndSendOnce) {
  auto* form = readyReplacement();
  ASSERT_NE(form, nullptr);
  struct Case {
    const char* name;
    const char* mobile;
    const char* address;
    const char* code;
    const char* notice;
  };
  // Each case fills one more field than the one before, so it passes the earlier checks and stops
  // at the next: name, mobile, address, code. The last code differs from the answer in its final
  // character, 3 for 2.
  const Case failing[] = {
      {"", "", "", "", "请输入车主姓名"},
      {"林晓", "", "", "", "请输入手机号码"},
      {"林晓", "13801386721", "", "", "请输入地址"},
      {"林晓", "13801386721", "张杨路500号", "K7Q3", "验证码不对"},
  };
  for (const auto& c : failing) {
    SCOPED_TRACE(c.notice);
    clearNotice();
    form->nameInput()->setText(c.name);
    form->mobileInput()->setText(c.mobile);
    form->addressInput()->setText(c.address);
    form->codeInput()->setText(c.code);
    trigger(*form->submitBtn());
    EXPECT_EQ(notice(), c.notice);
    EXPECT_TRUE(bodiesOf("kcard/oldapply").empty());
  }

  clearNotice();
  // The other fields keep the values of the last failing case, so the code is all that needs
  // correcting.
  form->codeInput()->setText("k7Q2");  // the answer in other letter case
  trigger(*form->submitBtn());
  trigger(*form->submitBtn());
  const auto sent = bodiesOf("kcard/oldapply");
  ASSERT_EQ(sent.size(), 1u) << "a second tap while the replacement is on its way sends nothing";
  EXPECT_EQ(sent[0].get("carowner").toString(), "林晓");
  EXPECT_EQ(sent[0].get("mobile").toString(), "13801386721");
  EXPECT_EQ(sent[0].get("address").toString(), "张杨路500号");
  // The regions are sent by name, not by id. Province and city read the same here because Shanghai
  // is both.
  EXPECT_EQ(sent[0].get("province").toString(), "上海市");
  EXPECT_EQ(sent[0].get("city").toString(), "上海市");
  EXPECT_EQ(sent[0].get("district").toString(), "浦东新区");
  EXPECT_EQ(sent[0].get("applyreason").toInt32(), 1) << "K卡遗失 is chosen from the start";
  EXPECT_FALSE(sent[0].has("back")) << "the return step stays on the device";

  ASSERT_TRUE(answer("kcard/oldapply", R"({"error":{"msg":"您的K币不足"}})"));
  EXPECT_EQ(notice(), "您的K币不足");
  EXPECT_NE(tab<KCardReplacementScreen>(), nullptr) << "a refusal keeps the form";
  EXPECT_EQ(form->nameInput()->text(), "林晓");

  form->reasonGroup()->setSelectedIndex(1);
  // This second request also shows that the refusal ended the wait for a reply; while one is
  // pending, a tap sends nothing.
  trigger(*form->submitBtn());
  ASSERT_EQ(bodiesOf("kcard/oldapply").size(), 2u);
  // The reason sent is the selected index plus one: index 0 gave 1 above, index 1 gives 2.
  EXPECT_EQ(bodiesOf("kcard/oldapply").back().get("applyreason").toInt32(), 2);
  const std::size_t listsBefore = bodiesOf("kcard/index").size();
  ASSERT_TRUE(answer("kcard/oldapply", R"({"return":"补卡成功"})"));
  EXPECT_EQ(notice(), "补卡成功");
  EXPECT_NE(tab<MyKCardScreen>(), nullptr) << "the return step shows the member's card";
  EXPECT_EQ(bodiesOf("kcard/index").size(), listsBefore + 1);
}

TEST_F(KCardForms, ASubmitWithoutThePicturesAnswerSendsNothingAndSaysNothing) {
  auto* form = openForm<KCardReplacementScreen>("已激活");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(answer("general/district", kProvinces));
  ASSERT_TRUE(answer("general/district", kShanghai));
  ASSERT_TRUE(answer("general/district", kPudong));
  clearNotice();
  form->nameInput()->setText("林晓");
  form->mobileInput()->setText("13801386721");
  form->addressInput()->setText("张杨路500号");
  // Name, mobile and address are filled in, so the submit gets as far as the code check. The
  // verification request is out but has no reply yet.
  form->codeInput()->setText("");
  trigger(*form->submitBtn());
  EXPECT_EQ(notice(), "");
  EXPECT_TRUE(bodiesOf("kcard/oldapply").empty());
  // A picture without its answer (as the saved copy restores one) is no answer to match.
  ASSERT_TRUE(answer("general/verification", R"({"array":{"img":"verify/k7q2.png"}})"));
  trigger(*form->submitBtn());
  EXPECT_TRUE(bodiesOf("kcard/oldapply").empty());
}

TEST_F(KCardForms, TheCostIsStoredOnlyFromAWholeJsonNumber) {
  openApplicationTab();
  const std::pair<const char*, int> cases[] = {
      {R"({"return":200})", 200}, {R"({"return":"200"})", 0}, {R"({"return":12.5})", 0}, {R"({"return":null})", 0},
      {R"({})", 0}};
  for (const auto& [reply, cost] : cases) {
    SCOPED_TRACE(reply);
    // Starting from -1 tells a stored 0 apart from a command that wrote nothing.
    store().setCreditKcardCoin(-1);
    KcardCreditCommand command;
    // The command is handed its reply directly, without a request. A number in quotes and a
    // fraction both give 0; 12.5 is not cut down to 12.
    command.result(true, Value::parse(reply));
    EXPECT_EQ(store().creditKcardCoin(), cost);
  }
}

TEST_F(KCardForms, ThePicturesAnswerIsKeptForTheCheckButNeverLoggedNorSaved) {
  auto* form = readyReplacement();
  ASSERT_NE(form, nullptr);
  settle(100);
  ASSERT_TRUE(store().verification());
  EXPECT_EQ(store().verification()->code, "K7q2") << "the form's check needs it";
  // The code must be missing from the log lines, the monitor's records and the saved copy, while
  // the store keeps it for comparing with what the member types.
  for (const auto& line : lines) EXPECT_EQ(line.find("K7q2"), std::string::npos) << line;
  // Without this flag the test would pass with no verification record at all, since the loop would
  // then check nothing.
  bool filed = false;
  for (const auto& record : MonitorManager::getInstance().monitorList()) {
    if (record->action != "general/verification") continue;
    filed = true;
    EXPECT_EQ(record->responeString().find("K7q2"), std::string::npos);
    // The rest of the reply is still recorded: the picture's path stays and just the code is left
    // out.
    EXPECT_NE(record->responeString().find("verify/k7q2.png"), std::string::npos);
  }
  EXPECT_TRUE(filed);

  ASSERT_TRUE(Data::getInstance().saveGameData());
  // Reads back what was really written to local storage, as the store in memory still holds the
  // code.
  const Value saved = LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
  EXPECT_EQ(saved.get("verification").get("img").toString(), "verify/k7q2.png");
  EXPECT_FALSE(saved.get("verification").has("code"));
  EXPECT_EQ(store().verification()->code, "K7q2") << "saving leaves the store's own answer";
}

}  // namespace
}  // namespace app::testing

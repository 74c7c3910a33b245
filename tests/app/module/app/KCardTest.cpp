/*
 * Drives the card screen with canned server replies and checks what its introduction, my-card and
 * apply tabs show. Most cases take the same path: open the application tab, show KCARD_SCREEN,
 * answer the request that is waiting, switch tab by index and read whichever tab is then active.
 * The stored cards and kCardStatus live outside the screen, so a case that depends on an empty
 * store clears it first. The splitting of the introduction into blocks is a static function and is
 * tested without any screen.
 */
#include <gtest/gtest.h>

#include "AppTabFixture.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/TabContentSprite.h"
#include "app/expand/TabTextSprit.h"
#include "app/module/app/screen/kcard/KCardApplyScreen.h"
#include "app/module/app/screen/kcard/KCardIntroScreen.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/module/app/screen/kcard/MyKCardScreen.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace app::testing {
namespace {

using platform::runtime::Value;
namespace controls = platform::controls;
namespace display = platform::display;

// One entry with an empty card list, which is not the same reply as an empty "array", where even
// that entry is absent. The table of cases below tries both.
constexpr const char* kNoCards = R"({"array":[{"mycards":[]}]})";
constexpr const char* kOneCard =
    R"({"array":[{"mycards":[{"card_id":5001,"used_time":"2026-12-28","card_number":"KV62080086000001","card_type":"虚拟K卡","card_status":"已申领"}]}]})";
// The order matters: the card in force stands second, so a check that searched the whole list
// instead of taking the first card would give another result.
constexpr const char* kVoidedFirst =
    R"({"array":[{"mycards":[{"card_id":4001,"used_time":"2025-03-01","card_number":"KV0001","card_type":"实体K卡","card_status":"已作废"},
                             {"card_id":5001,"used_time":"2026-12-28","card_number":"KV0002","card_type":"虚拟K卡","card_status":"已激活"}]}]})";

class KCard : public AppTabFixture {
 protected:
  // Null data leads to the introduction tab, while an object with "mykcard" leads to the member's
  // card. The result is null if another screen is active, so callers assert it before going on.
  KCardScreen* openCard(const Value& data = Value::null()) {
    openApplicationTab();
    showScreen(ScreenName::KCARD_SCREEN, data);
    return card();
  }
  KCardScreen* card() const { return dynamic_cast<KCardScreen*>(mainUI()->navigator()->activeScreen().get()); }
  // Null means either that the card screen is not active or that its active tab is of another
  // type. Comparing the result with nullptr is therefore the test of which tab is shown.
  template <class T>
  T* tab() const {
    auto* c = card();
    return c ? dynamic_cast<T*>(c->navigator()->activeScreen().get()) : nullptr;
  }
  // Needs the card screen to be active, since card() is used without a check. Settling lets the
  // switch finish before tab<T>() is read.
  void selectTab(int index) {
    card()->btnGroup()->setSelectedIndex(index);
    settle();
  }
  // Keeps the order of the rows and leaves out rows without a content text, so the result can be
  // shorter than the table.
  static std::vector<std::string> cellTexts(const FormTableSprit& table) {
    std::vector<std::string> out;
    for (const auto& row : table.rows())
      if (const auto& text = row->tabContentSprite()->contentText()) out.push_back(text->text());
    return out;
  }
};

TEST_F(KCard, TheCardTabsStatusFollowsTheFirstCardOfEachReply) {
  struct Case {
    const char* name;
    const char* reply;
    bool holds;
    std::vector<std::string> table;  // of the my-card tab; empty: no table
  };
  const Case cases[] = {
      {"no card", kNoCards, false, {}},
      {"an empty array", R"({"array":[]})", false, {}},
      {"one card", kOneCard, true, {"KV62080086000001", "虚拟K卡", "2026-12-28"}},
      {"the first voided", kVoidedFirst, false, {"KV0001", "实体K卡", "2025-03-01"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openApplicationTab();
    // Every round starts without stored cards, so nothing read below can stem from the reply of
    // the round before.
    store().setMykcardVector(nullptr);
    auto* screen = openCard();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(tab<KCardIntroScreen>(), nullptr) << "the introduction first";
    ASSERT_TRUE(answer("kcard/index", c.reply));
    // With the voided card first this is false, although the second card is activated.
    EXPECT_EQ(AppModelLocator::getInstance().kCardStatus, c.holds);
    selectTab(KCardScreen::kMyCardTab);
    auto* mine = tab<MyKCardScreen>();
    ASSERT_NE(mine, nullptr);
    // The table depends on there being a first card, not on its status: the voided KV0001 gets its
    // three cells while the apply form below is offered as well.
    if (c.table.empty()) {
      EXPECT_FALSE(mine->table());
    } else {
      ASSERT_TRUE(mine->table());
      EXPECT_EQ(cellTexts(*mine->table()), c.table);
    }
    selectTab(KCardScreen::kApplyTab);
    auto* apply = tab<KCardApplyScreen>();
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->submitBtn()->visible(), !c.holds) << "the form only for a member without a card in force";
    // Leaves the card screen, so that the next round shows it anew and starts on the introduction
    // again.
    showScreen(ScreenName::APPLICATION_SCREEN);
  }
}

TEST_F(KCard, ShownForTheMembersCardItOpensThatTabAndAsksNothing) {
  openApplicationTab();
  showScreen(ScreenName::KCARD_SCREEN, Value::object({{"mykcard", Value(1)}}));
  ASSERT_NE(tab<MyKCardScreen>(), nullptr);
  // An ordinary opening asks for both the cards and the introduction text, as the other cases
  // answer them. Opened this way the screen must ask for neither.
  EXPECT_TRUE(bodiesOf("kcard/index").empty());
  EXPECT_TRUE(bodiesOf("kcard/about").empty());
}

// Each line of the introduction gives one block. A text line gets its line break back, so "前言", a
// picture line and "后记" make three blocks, and an empty introduction still makes one block holding
// just "\n". A picture line has empty text, and its path is found only when src stands in single
// quotes: the double-quoted b.jpg yields no picture.
TEST(KCardIntro, LinesBecomeTextAndPictureBlocks) {
  struct Case {
    const char* intro;
    std::vector<std::pair<std::string, std::optional<std::string>>> blocks;
  };
  const Case cases[] = {
      {"一行没有换行", {{"一行没有换行\n", std::nullopt}}},
      {"", {{"\n", std::nullopt}}},
      {"前言\n<img src='data/app/kcard/a.jpg' />\n后记",
       {{"前言\n", std::nullopt}, {"", std::string("data/app/kcard/a.jpg")}, {"后记\n", std::nullopt}}},
      {"<img alt=\"x\" />", {{"", std::nullopt}}},
      {"<img src=\"data/app/kcard/b.jpg\" />", {{"", std::nullopt}}},
  };
  for (const auto& c : cases) {
    const auto blocks = KCardIntroScreen::blocksOf(c.intro);
    // Stops the case on a different count, because the loop below indexes the expected blocks by
    // the position of the actual ones.
    ASSERT_EQ(blocks.size(), c.blocks.size()) << c.intro;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].text, c.blocks[i].first) << c.intro << " #" << i;
      EXPECT_EQ(blocks[i].picture, c.blocks[i].second) << c.intro << " #" << i;
    }
  }
}

TEST_F(KCard, TheIntroductionGoesOnPastAPictureThatIsNeverDelivered) {
  openCard();
  // The banner: the picture loader fetches one picture at a time.
  rt->advance(0);
  // Failing the banner frees the loader. While that request is pending, the picture inside the
  // introduction would not be fetched and could not be failed further down.
  for (const auto& sent : rt->http.requests())
    if (sent.state == platform::testing::FakeHttpClient::State::Pending &&
        sent.request.url.find("kCardTopImg") != std::string::npos)
      rt->http.reply(sent.id, "", 0, 404);
  settle(100);
  // Two text lines enclose two pictures that never come: one is answered with 404 below, the other
  // has a source without a dot and gets no reply at all.
  ASSERT_TRUE(answer("kcard/about", R"({"about":"第一行\n<img src='data/app/kcard/gone.jpg' />\n<img src='nodot' />\n最后一行"})"));
  settle(1000);
  for (const auto& sent : rt->http.requests())
    if (sent.state == platform::testing::FakeHttpClient::State::Pending &&
        sent.request.url.find("gone.jpg") != std::string::npos)
      rt->http.reply(sent.id, "", 0, 404);
  settle(2000);
  auto* intro = tab<KCardIntroScreen>();
  ASSERT_NE(intro, nullptr);
  std::vector<std::string> texts;
  for (const auto& child : intro->content()->children())
    if (auto* label = dynamic_cast<controls::Label*>(child.get())) texts.push_back(label->text());
  // The last line can appear only if the layout went past both pictures, and the flag below shows
  // that it finished instead of still waiting.
  EXPECT_EQ(texts, (std::vector<std::string>{"第一行\n", "最后一行\n"}));
  EXPECT_FALSE(intro->layout().isLayingOut());
}

TEST_F(KCard, TheApplicationSendsTheTypedTextsOnceAndThenShowsTheNewCard) {
  openApplicationTab();
  store().setCarList(nullptr);
  openCard();
  ASSERT_TRUE(answer("kcard/index", kNoCards));
  selectTab(KCardScreen::kApplyTab);
  auto* apply = tab<KCardApplyScreen>();
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(bodiesOf("car/lists").size(), 1u) << "a member without stored cars has them asked for";
  apply->mobileInput()->setText("13816881234");
  trigger(*apply->sendCodeBtn());
  ASSERT_EQ(bodiesOf("kcard/msg").size(), 1u);
  EXPECT_EQ(bodiesOf("kcard/msg").back().get("mobile").toString(), "13816881234");
  ASSERT_TRUE(answer("kcard/msg", R"({"return":"短信已发送"})"));

  apply->codeInput()->setText("482913");
  trigger(*apply->submitBtn());
  trigger(*apply->submitBtn());
  ASSERT_EQ(bodiesOf("kcard/newapply").size(), 1u) << "a second tap while the application is on its way sends nothing";
  EXPECT_EQ(bodiesOf("kcard/newapply").back().get("code").toString(), "482913");
  // Opening the screen has already asked for the cards once, so the request that follows the
  // application is counted from here.
  const std::size_t listsBefore = bodiesOf("kcard/index").size();
  ASSERT_TRUE(answer("kcard/newapply", R"({"return":"K卡申领成功"})"));
  EXPECT_NE(tab<MyKCardScreen>(), nullptr) << "success shows the member's card";
  ASSERT_EQ(bodiesOf("kcard/index").size(), listsBefore + 1) << "the new card is asked for at once";
  ASSERT_TRUE(answer("kcard/index", kOneCard));
  ASSERT_TRUE(tab<MyKCardScreen>()->table());
  EXPECT_TRUE(AppModelLocator::getInstance().kCardStatus);
  selectTab(KCardScreen::kApplyTab);
  EXPECT_FALSE(tab<KCardApplyScreen>()->submitBtn()->visible()) << "the form is not offered a second time";
}

}  // namespace
}  // namespace app::testing

/*
 * Checks what the detail screen and the video tab show while BaseMediator::can_request is false. A
 * test first loads a reply with requests on, leaves the screen, switches the flag off and opens a
 * screen that may or may not be owed that reply. It checks twice, once on arrival and once after
 * the pending request has failed, because the failure must neither wipe a rightful stored copy nor
 * bring in a wrong one.
 */
#include <gtest/gtest.h>

#include <string>

#include "NewsArticleTestSupport.h"
#include "app/module/news/NewsDetailsMiddleSprite.h"
#include "app/module/news/NewsDetailsTopSprite.h"
#include "app/module/news/NewsVideoDetailScreen.h"
#include "app/module/news/NewsVideoScreen.h"
#include "app/mvc/BaseMediator.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

// With requests off, a screen is shown a stored reply only when that reply answered
// the very request it asks; what it cannot show it says so instead of showing another's.
namespace app::testing {
namespace {

using platform::testing::FakeHttpClient;

class NewsOfflineTest : public NewsArticleFixture {
 protected:
  void SetUp() override {
    NewsArticleFixture::SetUp();
    startOnNewsHome();
  }
  // The flag is static and would stay off for later tests in the same process, so it is put back
  // even when a test ends early on an assertion.
  void TearDown() override {
    BaseMediator::can_request = true;
    NewsArticleFixture::TearDown();
  }

  // Gives nullptr when the active screen is of another type. The pointer is borrowed from the
  // navigator, so fetch it again after changing screens.
  NewsVideoDetailScreen* openDetail(const Value& aid) {
    UIManager::getInstance().showScreen(ScreenName::NEWS_VIDEO_DETAIL_SCREEN,
                                        Value::object({{"aid", aid}, {"title", "官方新闻"}}));
    settle();
    return dynamic_cast<NewsVideoDetailScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  // Puts the aid into the title, so the text on screen tells which article's reply is shown: 3101
  // gives "存档文章 3101".
  static std::string detailReply(int aid) {
    return Value::object({{"array", Value::array({Value::object({{"aid", aid},
                                                                  {"title", "存档文章 " + std::to_string(aid)},
                                                                  {"dateline", 1400000000},
                                                                  {"viewnum", 3},
                                                                  {"content", "<p>正文</p>"}})})}})
        .stringify();
  }
  // Fails the latest pending request of an action on the network; the probe finds no network.
  void failLatest(const std::string& action) {
    // Walks from the newest request back and skips those already finished, those for other URLs
    // and those of other actions. The order after that matters: the request fails first, time
    // passes for the network probe to start, and then the probe reports no connection.
    const auto& sent = rt->http.requests();
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->state != FakeHttpClient::State::Pending || it->request.url.find("index.php") == std::string::npos ||
          actionOf(*it) != action)
        continue;
      rt->http.fail(it->id, FakeHttpClient::ioError());
      settle(100);
      rt->probe.answer(false);
      settle(100);
      return;
    }
    ADD_FAILURE() << "no pending " << action;
  }
};

// Stores article 3101 by opening it once with requests on, then opens articles one after another
// with requests off.
TEST_F(NewsOfflineTest, AnArticleShowsOnlyItsOwnStoredCopyAndOtherwiseSaysTheRequestFailed) {
  openDetail(3101);
  ASSERT_TRUE(answer("news/detail", detailReply(3101)));
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  BaseMediator::can_request = false;

  struct Case {
    const char* name;
    Value aid;
    std::string shows;        // the title at once
    std::string afterFailure;  // the title once the request failed
  };
  // The order counts: 3101 comes back after 3102 to show that a failed article does not push out
  // the stored one. The text id "3101" must find the copy stored under the number.
  const Case cases[] = {
      {"the article stored for it", Value(3101), "存档文章 3101", "存档文章 3101"},
      {"the same article by a text id", Value("3101"), "存档文章 3101", "存档文章 3101"},
      {"another article", Value(3102), "", "请求超时"},
      {"the stored one again after another", Value(3101), "存档文章 3101", "存档文章 3101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* screen = openDetail(c.aid);
    ASSERT_NE(screen, nullptr);
    const auto& top = *screen->newsDetailsTopSprite();
    auto& middle = *screen->newsDetailsMiddleSprite();
    EXPECT_EQ(top.titleText()->text(), c.shows);
    EXPECT_EQ(middle.hasContent(), !c.shows.empty());
    failLatest("news/detail");
    EXPECT_EQ(top.titleText()->text(), c.afterFailure);
    if (c.shows.empty()) {
      EXPECT_FALSE(middle.newsImage()->visible()) << "no grey picture box for an article that never came";
      EXPECT_FALSE(middle.hasContent());
      EXPECT_EQ(top.timeText()->text(), "");
    }
    UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
    settle();
  }
}

// Both lists come from the same news/lists action and differ in what they ask for, so a stored
// copy looked up by action alone would put the seven official rows into the video tab.
TEST_F(NewsOfflineTest, TheVideoTabIsNotShownTheStoredOfficialList) {
  UIManager::getInstance().showScreen(ScreenName::MORE_NEWS_OFFICIAL_SCREEN);
  settle();
  ASSERT_TRUE(answer("news/lists", articles(7, 3000)));
  settle(1500);
  ASSERT_TRUE(store().newsVector());
  // Proves that official rows are in the store, without which an empty video list would say
  // nothing.
  ASSERT_EQ(store().newsVector()->size(), 7u);
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  BaseMediator::can_request = false;

  home()->btnGroup()->setSelectedIndex(1);
  settle(1500);
  auto* video = dynamic_cast<NewsVideoScreen*>(home()->navigator()->activeScreen().get());
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(lastBodyOf("news/lists").get("catid").toNumber(), 2) << "the tab still asks for its own list";
  const auto shown = video->list()->collection();
  // A list that never got a collection and one with an empty collection both count as showing no
  // rows.
  EXPECT_TRUE(!shown || shown->isEmpty()) << "the official rows are no answer to the video list";
  failLatest("news/lists");
  settle(1500);
  const auto afterFailure = video->list()->collection();
  EXPECT_TRUE(!afterFailure || afterFailure->isEmpty());
}

}  // namespace
}  // namespace app::testing

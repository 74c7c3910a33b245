/*
 * Checks the news category lists: what each one requests, how it pages and where back leads. Each
 * test starts on the news home, shows a list screen with optional data, reads the latest
 * "news/lists" request and leaves by button or key. The screens share NewsModelLocator, whose
 * newsBack and newsItemObj outlive a single showing, so tests set newsBack before they compare it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "NewsArticleTestSupport.h"
#include "app/module/news/NewsArticleListScreen.h"
#include "app/module/news/NewsVideoListScreen.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"

namespace app::testing {
namespace {

class NewsListsTest : public NewsArticleFixture {
 protected:
  void SetUp() override {
    NewsArticleFixture::SetUp();
    // The home has to be up before a list is shown, since the lists are opened over a running app
    // and lead back to it.
    startOnNewsHome();
  }
  // Returns null when the active screen is not an article list, so callers assert on the result
  // before using it.
  NewsArticleListScreen* show(std::string_view id, Value data = Value::null()) {
    UIManager::getInstance().showScreen(id, data);
    settle();
    return dynamic_cast<NewsArticleListScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  // Dispatches the button's event directly, without a touch, and does not settle; callers do that
  // before they read the screen on show.
  static void tapBack(NewsArticleListScreen& screen) {
    platform::display::Event triggered(std::string(platform::display::Event::TRIGGERED));
    screen.backBtn()->dispatchEvent(triggered);
  }
};

TEST_F(NewsListsTest, EachListAsksForItsCategoryAndLeadsBackWhereItCameFrom) {
  struct Case {
    std::string_view id;
    Value data;
    int catid;
    int num;
    std::optional<int> newsBack;  // none: the list leaves it as it was
    const char* title;
    std::optional<int> backTab;  // the news home's tab back shows; none: the home without data
  };
  const Case cases[] = {
      {ScreenName::MORE_NEWS_OFFICIAL_SCREEN, Value::null(), 1, 20, 2, "官方新闻", std::nullopt},
      {ScreenName::ACTIVTY_LIST_SCREEN, Value::null(), 10, 20, 5, "市场活动", 2},
      {ScreenName::NEWS_VIDEO_LIST_SCREEN, Value::object({{"catid", 2}}), 2, 6, 4, "视频新闻", 1},
  };
  // Every list is left once by the button and once by the key, and both have to reach the same
  // tab.
  for (const bool byKey : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.id) + (byKey ? " back key" : " back button"));
      // Resets what the previous case wrote, so the value read below comes from this showing.
      NewsModelLocator::getInstance().newsBack = 0;
      auto* screen = show(c.id, c.data);
      ASSERT_NE(screen, nullptr);
      const Value request = lastBodyOf("news/lists");
      EXPECT_EQ(request.get("page").toNumber(), 1);
      EXPECT_EQ(request.get("num").toNumber(), c.num);
      EXPECT_EQ(request.get("catid").toNumber(), c.catid);
      EXPECT_EQ(NewsModelLocator::getInstance().newsBack, c.newsBack.value_or(0));
      EXPECT_EQ(NewsModelLocator::getInstance().newsItemObj.get("title").toString(), c.title);
      EXPECT_EQ(screen->title(), c.id == ScreenName::MORE_NEWS_OFFICIAL_SCREEN ? "更多官方新闻" : c.title);
      // The rows stay under the header once the page has come in and the list has settled.
      ASSERT_TRUE(answer("news/lists", articles(c.num)));
      // Long enough for the list to come to rest; its position is checked only then, because a
      // list still moving could hide a wrong offset.
      settle(1500);
      EXPECT_EQ(screen->list()->y(), 77);

      if (byKey)
        pressBackKey();
      else
        tapBack(*screen);
      settle();
      EXPECT_EQ(shownId(), ScreenName::NEWS_HOME_SCREEN);
      if (c.backTab)
        EXPECT_EQ(shownData().toNumber(), *c.backTab);
      else
        EXPECT_TRUE(shownData().isNullish());
    }
  }
}

TEST_F(NewsListsTest, CategoryListPreviewsSixAndPagesByTwentyAfterAPullDown) {
  auto* screen = show(ScreenName::NEWS_VIDEO_LIST_SCREEN, Value::object({{"catid", 2}}));
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(lastBodyOf("news/lists").has("endList"));
  ASSERT_TRUE(answer("news/lists", articles(6)));
  ASSERT_NE(screen->list()->collection(), nullptr);
  EXPECT_EQ(screen->list()->collection()->length(), 6);

  // Counts are compared with this one, as the first page's request is already in the log.
  const int before = countOf("news/lists");
  // A next page is requested only after a full one of 20 rows. The preview brought 6, so pulling
  // up sends nothing.
  pullUp(*screen->list());
  EXPECT_EQ(countOf("news/lists"), before) << "six rows are no full page";
  pullDown(*screen->list());
  ASSERT_EQ(countOf("news/lists"), before + 1);
  const Value reload = lastBodyOf("news/lists");
  EXPECT_EQ(reload.get("page").toNumber(), 1);
  // The reload asks for page 1 again, now with 20 rows instead of the preview's 6, and keeps the
  // category.
  EXPECT_EQ(reload.get("num").toNumber(), 20);
  EXPECT_EQ(reload.get("catid").toNumber(), 2);
}

TEST_F(NewsListsTest, BackFunctionHoldsOnlyForTheShowingThatHandedIt) {
  int calls = 0;
  auto back = Value::function([&calls](std::span<const Value>) {
    ++calls;
    UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
    return Value();
  });
  // Differs from the 4 that the video category writes, so an overwrite by this showing would be
  // noticed.
  NewsModelLocator::getInstance().newsBack = 6;
  auto* screen = show(ScreenName::NEWS_VIDEO_LIST_SCREEN, Value::object({{"catid", 4}, {"back", back}}));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(lastBodyOf("news/lists").get("catid").toNumber(), 4);
  EXPECT_EQ(lastBodyOf("news/lists").get("num").toNumber(), 6);
  EXPECT_EQ(screen->title(), "爱车课堂");
  EXPECT_EQ(NewsModelLocator::getInstance().newsBack, 6) << "the care classroom keeps its opener's back";
  EXPECT_EQ(NewsModelLocator::getInstance().newsItemObj.get("title").toString(), "爱车课堂");
  // The handed function does the navigation itself; the counter proves that back went through it
  // exactly once.
  pressBackKey();
  EXPECT_EQ(calls, 1);

  // Opened again from the video tab: back leads to the video tab, not through the old function.
  screen = show(ScreenName::NEWS_VIDEO_LIST_SCREEN, Value::object({{"catid", 2}}));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->title(), "视频新闻");
  tapBack(*screen);
  settle();
  // Still 1: the second showing brought no "back", and the function from the first was not kept.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(shownId(), ScreenName::NEWS_HOME_SCREEN);
  EXPECT_EQ(shownData().toNumber(), 1);
}

}  // namespace
}  // namespace app::testing

/*
 * Runs the news home against canned HTTP replies and checks its official tab: which requests an
 * arrival sends, how replies fill the news list and the picture carousel, and what is handed to
 * the detail screen. A test starts with startOnNewsHome(), feeds replies with answer(), lets
 * timers and layout run with settle(), then reads the screen or the shared model locators. Those
 * locators are singletons that screens and tests both write, so several checks plant a value first
 * and look for it changed. The parameterised suite at the end checks which tab the home's data
 * selects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NewsFixture.h"
#include "app/expand/BaseList.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/news/NewsOfficialListItemRenderer.h"
#include "app/module/news/NewsTitleHotspotSprite.h"
#include "app/module/news/TitleBarSprite.h"
#include "platform/controls/PageIndicator.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

// The null between the two articles must be dropped, so row 0 is aid 3124 and row 1 is aid 3121.
// The differing is_new values, 1 and 2, let one reply cover both a shown and a hidden mark.
constexpr const char* kIndexReply =
    R"({"array":[{"aid":3124,"title":"全新Kavlo S7正式上市，售价16.98万元起","is_new":1},null,)"
    R"({"aid":3121,"title":"Kavlo 2014年上半年销量同比增长32%","is_new":2}]})";
// Tests pick pictures by position: index 1 carries aid 3115, and index 2 has neither name nor aid,
// which covers the missing-field case.
constexpr const char* kRecommendReply =
    R"({"array":[{"imgurl":"attachment/recommend/s7-launch.jpg","name":"全新Kavlo S7正式上市","aid":3124},)"
    R"({"imgurl":"attachment/recommend/summer-care.jpg","name":"夏季免费检测月","aid":3115},)"
    R"({"imgurl":"attachment/recommend/kcard.jpg"}]})";

class NewsOfficialTest : public NewsFixture {
 protected:
  // Counts exact matches over the requests sent so far, so a test compares totals that grow, not
  // the latest request. The list is taken once into a local so that begin and end belong to the
  // same container.
  long count(const std::string& action) const {
    const auto all = actions();
    return std::count(all.begin(), all.end(), action);
  }
  // Looks the carousel up through official() at each call, so it works while the home is the
  // active screen. A test that needs the carousel after leaving must keep a reference beforehand.
  BaseList& carousel() { return *official()->hotspot()->homeImageList(); }
  static std::string title() { return NewsModelLocator::getInstance().newsItemObj.get("title").toString(); }
};

// The order of the three actions is part of the check: the advert request goes first, and index
// and recommend follow it. The last two expectations cover what the arrival leaves in the shared
// locators: the back target and a weak reference to the official screen.
TEST_F(NewsOfficialTest, FirstShowAsksForAdvertsThenOneEventSendsIndexAndRecommend) {
  startOnNewsHome();
  ASSERT_NE(official(), nullptr) << "the official tab is selected without data";
  EXPECT_EQ(actions(), (std::vector<std::string>{"general/appadv", "news/index", "news/recommend"}));
  const auto& sent = rt->http.requests();
  const auto advert = std::find_if(sent.begin(), sent.end(), [](auto& s) { return actionOf(s) == "general/appadv"; });
  EXPECT_EQ(body(*advert).get("cate").toNumber(), 2);
  EXPECT_EQ(NewsModelLocator::getInstance().newsBack, NewsModelLocator::BACK_NEWS_HOME);
  EXPECT_EQ(InteractiveModelLocator::getInstance().newsOfficialScreen.lock().get(), official());
}

TEST_F(NewsOfficialTest, NewsConfigIsInstalledOnceAndTheHomeResetsHandOffOnEachArrival) {
  startOnNewsHome();
  ASSERT_TRUE(answer("news/recommend", kRecommendReply));
  // Makes sure there are pictures to lose; otherwise the null provider expected after leaving
  // would prove nothing.
  ASSERT_EQ(carousel().dataProvider()->length(), 3);
  // Held now: once the more-official list is on show the home is no longer the active screen.
  BaseList& pictures = carousel();
  // A second home is made without a second install: the official event still runs each command once.
  auto again = BaseScreen::create<NewsHomeScreen>();
  // Non-zero values are planted in both back indexes so that the zeros read after the return can
  // come from nothing but the arrival.
  InteractiveModelLocator::getInstance().interactiveVO->backIndex = 3;
  InteractiveModelLocator::getInstance().interactiveVO->backIndex1 = 2;

  UIManager::getInstance().showScreen(ScreenName::MORE_NEWS_OFFICIAL_SCREEN);
  settle();
  EXPECT_EQ(pictures.dataProvider(), nullptr) << "leaving the home empties the carousel";
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  ASSERT_NE(official(), nullptr);
  // Two means one request from the first arrival and one from the second. Had making the second
  // home installed the commands again, one event would run them twice and the total would be
  // higher.
  EXPECT_EQ(count("news/index"), 2);
  EXPECT_EQ(count("news/recommend"), 2);
  EXPECT_EQ(InteractiveModelLocator::getInstance().interactiveVO->backIndex, 0);
  EXPECT_EQ(InteractiveModelLocator::getInstance().interactiveVO->backIndex1, 0);
  EXPECT_EQ(carousel().dataProvider(), nullptr) << "empty until the pictures are answered again";
}

// Follows the kstatic count through five arrivals of the list: a non-empty one asks (1), an empty
// one does not (still 1), another non-empty one asks again (2), one with the tables loaded does
// not (still 2), and null merely clears the rows.
TEST_F(NewsOfficialTest, NonEmptyListAsksForStaticTablesOnlyWhileTheyAreMissing) {
  startOnNewsHome();
  ASSERT_TRUE(answer("news/index", kIndexReply));
  auto& list = *official()->newsList();
  ASSERT_NE(list.dataProvider(), nullptr);
  EXPECT_EQ(list.dataProvider()->length(), 2) << "a null element is skipped";
  EXPECT_EQ(count("general/kstatic"), 1);

  store().setNewsOfficialVector(makeVoList<NewsSimpleVO>());
  EXPECT_EQ(list.dataProvider(), nullptr) << "an empty list empties the rows";
  EXPECT_EQ(count("general/kstatic"), 1) << "an empty list asks for nothing";

  store().setNewsOfficialVector(MyObjectTranslator::getVectorByArrayWithClass<NewsSimpleVO>(
      Value::parse(R"([{"aid":1,"title":"一"}])")));
  EXPECT_EQ(count("general/kstatic"), 2) << "asked again at each non-empty arrival";

  // An empty KStaticVO is enough here: its presence in the store decides whether the tables are
  // asked for.
  store().setKStaticVO(std::make_shared<KStaticVO>());
  store().setNewsOfficialVector(MyObjectTranslator::getVectorByArrayWithClass<NewsSimpleVO>(
      Value::parse(R"([{"aid":2,"title":"二"}])")));
  EXPECT_EQ(list.dataProvider()->length(), 1);
  EXPECT_EQ(count("general/kstatic"), 2) << "loaded tables are not asked for";

  store().setNewsOfficialVector(nullptr);
  EXPECT_EQ(list.dataProvider(), nullptr);
}

// Checks the mark on the two rows first, then goes back and forth between the home and the longer
// list, so that each bad reply answers a fresh news/index request.
TEST_F(NewsOfficialTest, FailedOrArraylessRepliesKeepTheListAndRowsShowTheNewMarkOnlyForOne) {
  startOnNewsHome();
  ASSERT_TRUE(answer("news/index", kIndexReply));
  settle();
  auto& list = *official()->newsList();
  auto first = std::dynamic_pointer_cast<NewsOfficialListItemRenderer>(list.itemRendererAt(0));
  auto second = std::dynamic_pointer_cast<NewsOfficialListItemRenderer>(list.itemRendererAt(1));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->newIcon()->visible());
  EXPECT_FALSE(second->newIcon()->visible()) << "is_new 2 is no new mark";

  // Kept from before the bad replies, as the value the store must still hold after them.
  const auto shown = store().newsOfficialVector();
  // "更多 >" opens the longer official list; coming back asks again.
  official()->titleBar()->moreButton()->dispatchEventWith(platform::display::Event::TRIGGERED);
  settle();
  EXPECT_EQ(mainUI()->navigator()->activeScreenID(), "MORE_NEWS_OFFICIAL_SCREEN");
  // One reply carries an error and the other has no array; neither may replace the list. A pass
  // starts and ends on the longer list, because it is the arrival at the home that sends the
  // request being answered.
  for (const char* reply : {R"({"error":{"Msg":"服务器繁忙"}})", R"({"return":"ok"})"}) {
    UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
    settle();
    ASSERT_TRUE(answer("news/index", reply));
    EXPECT_EQ(store().newsOfficialVector(), shown) << reply;
    EXPECT_EQ(official()->newsList()->dataProvider()->length(), 2) << reply;
    UIManager::getInstance().showScreen(ScreenName::MORE_NEWS_OFFICIAL_SCREEN);
    settle();
  }
}

// Null and empty are different inputs for the carousel: null leaves the three pictures in place,
// while an empty list installs an empty provider and takes the page count from 3 to 0.
TEST_F(NewsOfficialTest, CarouselNullIsIgnoredAndEmptyShowsNoPages) {
  startOnNewsHome();
  ASSERT_TRUE(answer("news/recommend", kRecommendReply));
  EXPECT_EQ(official()->hotspot()->pageIndicator()->pageCount(), 3);
  store().setHomeImgList(nullptr);
  EXPECT_EQ(carousel().dataProvider()->length(), 3) << "null is ignored";
  store().setHomeImgList(makeVoList<AdimgVO>());
  settle(100);
  ASSERT_NE(carousel().dataProvider(), nullptr);
  EXPECT_EQ(carousel().dataProvider()->length(), 0);
  EXPECT_EQ(official()->hotspot()->pageIndicator()->pageCount(), 0);
}

// Opens the detail three times, by picture 1, by picture 2 and by a tapped row, returning to the
// home in between. Selecting an index stands in for a tap on a picture. The aid and title are read
// from the shared hand-off object, which keeps its values between the steps.
TEST_F(NewsOfficialTest, CarouselPictureAndRowHandTheArticleToTheDetail) {
  startOnNewsHome();
  ASSERT_TRUE(answer("news/recommend", kRecommendReply));
  ASSERT_TRUE(answer("news/index", kIndexReply));
  carousel().setSelectedIndex(1);
  settle();
  EXPECT_EQ(mainUI()->navigator()->activeScreenID(), "NEWS_VIDEO_DETAIL_SCREEN");
  EXPECT_EQ(NewsModelLocator::getInstance().newsItemObj.get("aid").toNumber(), 3115);
  EXPECT_EQ(title(), "官方新闻");

  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  EXPECT_EQ(carousel().selectedIndex(), -1) << "the same picture can be tapped again";
  // The carousel was emptied on leaving, so the pictures must be answered again before index 2 can
  // be selected.
  ASSERT_TRUE(answer("news/recommend", kRecommendReply));
  carousel().setSelectedIndex(2);
  settle();
  EXPECT_EQ(NewsModelLocator::getInstance().newsItemObj.get("aid").toNumber(), 0) << "a picture without aid opens 0";

  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  // The busy indicator's mask takes touches until a reply arrives.
  ASSERT_TRUE(answer("news/index", kIndexReply));
  // The video tab may leave its own title in the hand-off; a row still opens under "官方新闻".
  NewsModelLocator::getInstance().newsItemObj.set("title", Value("视频新闻"));
  auto row = official()->newsList()->itemRendererAt(1);
  ASSERT_NE(row, nullptr);
  // The point lies 40 pixels into the row and is turned into stage coordinates, since the tap goes
  // through real touch handling and not straight to the row.
  const auto at = row->localToGlobal({40, 40});
  tap(at.x, at.y);
  settle();
  EXPECT_EQ(mainUI()->navigator()->activeScreenID(), "NEWS_VIDEO_DETAIL_SCREEN");
  EXPECT_EQ(NewsModelLocator::getInstance().newsItemObj.get("aid").toNumber(), 3121);
  EXPECT_EQ(title(), "官方新闻");
}

// The carousel scrolls sideways inside a page that scrolls vertically. The first half has the page
// stop a moving carousel, the second has a dragged carousel stop a moving page.
TEST_F(NewsOfficialTest, CarouselAndPageScrollingStopEachOther) {
  startOnNewsHome();
  ASSERT_TRUE(answer("news/recommend", kRecommendReply));
  std::string rows = R"({"array":[)";
  // Twelve rows, aids 3100 to 3111, make the page taller than its view. The comma goes in front of
  // each row but the first, and the closing brackets are added when the reply is sent.
  for (int i = 0; i < 12; ++i) rows += (i ? "," : "") + std::string(R"({"aid":)") + std::to_string(3100 + i) + R"(,"title":"标题"})";
  ASSERT_TRUE(answer("news/index", rows + "]}"));
  settle();
  auto& page = *official()->newsScroll();
  ASSERT_GT(page.maxVerticalScrollPosition(), 0);
  auto* s = stage();
  // Moves a finger in six steps of 16 ms and leaves it down, so a caller can look at the state in
  // mid-drag and must end the touch itself. With dx -300 the steps are 50 pixels each.
  auto drag = [&](int id, platform::display::Point from, double dx, double dy) {
    s->touchBegan(id, from.x, from.y, rt->scheduler.now());
    for (int step = 1; step <= 6; ++step) {
      rt->advance(16);
      s->touchMoved(id, from.x + dx * step / 6, from.y + dy * step / 6, rt->scheduler.now());
    }
  };
  const auto onCarousel = carousel().localToGlobal({320, 180});

  // A swipe leaves the carousel easing to its next page; a vertical drag of the page stops it there.
  drag(1, onCarousel, -300, 0);
  s->touchEnded(1, onCarousel.x - 300, onCarousel.y, rt->scheduler.now());
  // One frame is enough to start the easing; settling here could let it finish, and there would be
  // no movement left for the page to stop.
  rt->advance(16);
  ASSERT_TRUE(carousel().isScrolling());
  const auto onRow = official()->newsList()->localToGlobal({320, 300});
  drag(2, onRow, 0, -200);
  EXPECT_TRUE(page.isDragging());
  EXPECT_FALSE(carousel().isScrolling());
  // Read before the finger lifts, so the later comparison shows that the carousel neither resumes
  // nor snaps to a page once the touch is over.
  const double held = carousel().horizontalScrollPosition();
  s->touchEnded(2, onRow.x, onRow.y - 200, rt->scheduler.now());
  settle();
  EXPECT_EQ(carousel().horizontalScrollPosition(), held) << "the carousel stays where the page stopped it";

  // While the carousel is dragged sideways, the page does not move under it.
  page.scrollToPosition(NAN, 0, 0);
  settle();
  const auto side = carousel().localToGlobal({480, 180});
  drag(3, side, -200, 0);
  ASSERT_TRUE(carousel().isDragging());
  // Starts a one-second scroll of the page towards 200 under the dragged carousel. The next
  // carousel move has to stop it on the way, which is why the resting position must be below 200.
  page.scrollToPosition(NAN, 200, 1.0);
  rt->advance(16);
  s->touchMoved(3, side.x - 260, side.y, rt->scheduler.now());
  EXPECT_FALSE(page.isScrolling());
  const double stopped = page.verticalScrollPosition();
  s->touchEnded(3, side.x - 260, side.y, rt->scheduler.now());
  settle();
  EXPECT_EQ(page.verticalScrollPosition(), stopped);
  EXPECT_LT(stopped, 200);
}

// The home's data object picks the tab when the home lays out its tab strip.
class NewsHomeTabTest : public NewsFixture, public ::testing::WithParamInterface<std::pair<Value, int>> {};

// The parameter pairs the data given to the home with the expected tab index, which also picks the
// expected page from the array below.
TEST_P(NewsHomeTabTest, DataSelectsTheTab) {
  startOnNewsHome();
  auto root = std::dynamic_pointer_cast<Main>(StageManager::getInstance().displayFramework()->root());
  auto screen = BaseScreen::create<NewsHomeScreen>();
  screen->setData(GetParam().first);
  // This home is put on the layer directly and not shown through UIManager, so the test has to
  // remove it itself at the end.
  root->uiLayer()->addChild(screen);
  settle();
  const char* pages[] = {"NEWS_OFFICIAL_SCREEN", "NEWS_VEDIO_SCREEN", "NEWS_ACTIVITY_SCREEN"};
  EXPECT_EQ(screen->btnGroup()->selectedIndex(), GetParam().second);
  EXPECT_EQ(screen->navigator()->activeScreenID(), pages[GetParam().second]);
  screen->removeFromParent();
}

// The numbers 1 and 2 select their own tabs. Null, the out-of-range 3 and the text "1" fall back
// to tab 0, so a numeric string is not converted.
INSTANTIATE_TEST_SUITE_P(Tabs, NewsHomeTabTest,
                         ::testing::Values(std::pair{Value::null(), 0}, std::pair{Value(0), 0}, std::pair{Value(1), 1},
                                           std::pair{Value(2), 2}, std::pair{Value(3), 0}, std::pair{Value("1"), 0}));

}  // namespace
}  // namespace app::testing

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../main/ShellFixture.h"
#include "app/core/AppServices.h"
#include "app/core/IMainUI.h"
#include "app/core/ShareManager.h"
#include "app/expand/share/ShareContent.h"
#include "app/expand/share/WebShareContent.h"
#include "app/device/NativeServiceConfig.h"
#include "app/enum/ScreenName.h"
#include "app/event/MvcEvent.h"
#include "app/model/GameData.h"
#include "app/model/general/KStaticVO.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/net/ServiceList.h"
#include "app/utils/MyObjectTranslator.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/module/news/NewsDetailsMiddleSprite.h"
#include "app/module/news/NewsDetailsTopSprite.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/module/news/NewsVideoDetailScreen.h"
#include "app/module/news/NewsVideoDetailScreenMediator.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace {

using app::AppServices;
using app::NewsModelLocator;
using app::NewsVideoDetailScreen;
using platform::runtime::Value;
namespace display = platform::display;

// A main UI that only records what it is asked to show.
struct RecordingMainUI : display::Sprite, app::IMainUI {
  std::vector<std::pair<std::string, Value>> shown;
  void showScreen(std::string_view id, const Value& data) override { shown.emplace_back(id, data); }
  void setBottomBarVisible(bool) override {}
  app::BaseScreenNavigator* navigator() const override { return nullptr; }
};

class NewsDetailBack : public ::testing::Test {
 protected:
  void SetUp() override {
    AppServices::resetForTests();
    app::UIManager::getInstance().setMainUI(ui);
  }
  void TearDown() override {
    AppServices::resetForTests();
  }
  std::shared_ptr<RecordingMainUI> ui = std::make_shared<RecordingMainUI>();
};

TEST_F(NewsDetailBack, EachOpenerGetsItsOwnBackAndOtherValuesGoNowhere) {
  struct Row {
    int newsBack;
    std::string screen;  // empty: the back does nothing
    Value data;
  };
  const std::vector<Row> rows = {
      {1, "NEWS_HOME_SCREEN", Value::null()},
      {2, "MORE_NEWS_OFFICIAL_SCREEN", Value::null()},
      {3, "NEWS_HOME_SCREEN", Value(1)},
      {4, "NEWS_VIDEO_LIST_SCREEN", Value::object({{"catid", 2}})},
      {5, "ACTIVTY_LIST_SCREEN", Value::null()},
      {0, "", Value()},
      {7, "", Value()},
  };
  NewsVideoDetailScreen screen;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.newsBack);
    ui->shown.clear();
    NewsModelLocator::getInstance().newsBack = row.newsBack;
    screen.goBack();
    if (row.screen.empty()) {
      EXPECT_TRUE(ui->shown.empty());
      continue;
    }
    ASSERT_EQ(ui->shown.size(), 1u);
    EXPECT_EQ(ui->shown[0].first, row.screen);
    EXPECT_EQ(ui->shown[0].second.stringify(), row.data.stringify());
  }
}

TEST_F(NewsDetailBack, CareClassroomReturnsToItsListWhoseBackLeadsToTheApplicationTab) {
  NewsModelLocator::getInstance().newsBack = 6;
  NewsVideoDetailScreen screen;
  screen.goBack();
  ASSERT_EQ(ui->shown.size(), 1u);
  EXPECT_EQ(ui->shown[0].first, "NEWS_VIDEO_LIST_SCREEN");
  const Value data = ui->shown[0].second;
  EXPECT_EQ(data.get("catid"), Value(4));
  ASSERT_TRUE(data.get("back").isFunction());
  data.get("back").call();
  ASSERT_EQ(ui->shown.size(), 2u);
  EXPECT_EQ(ui->shown[1].first, "APPLICATION_SCREEN");
}

// The app started on the fakes with the news home shown (which installs the news
// configuration); the detail is opened through the main UI as the news screens do.
// A body of many paragraphs: tens of container heights once it is all built.
Value longArticle() {
  std::string content;
  for (int i = 1; i <= 600; ++i)
    content += "<p>第" + std::to_string(i) + "段：车主俱乐部的长篇报道，一行一段。</p>";
  return Value::object({{"aid", 3101}, {"title", "长文"}, {"dateline", 1400000000}, {"viewnum", 1},
                        {"thumbpic", ""}, {"content", content}, {"videourl", ""}});
}

class NewsDetailScreenTest : public app::testing::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    run();
    if (realPictures) rt->runtime().images = &qtCodec;
    setFirstIn();
    startApp();
  }

  static constexpr double kDragFromY = 1000;
  static constexpr double kFrameMs = 16;

  platform::controls::ScrollContainer& article() { return *detail()->newsList(); }
  // A finger from y 1000 up by `distance` over `ms`, a move a frame; it rests
  // `restMs` before it lets go (a fling lets go while moving). The next drag
  // comes down right after, as a member reading fast (or a script) does.
  void drag(double distance, double ms, double restMs) {
    const int steps = std::max(1, int(std::lround(ms / kFrameMs)));
    stage()->touchBegan(1, 320, kDragFromY, rt->scheduler.now());
    for (int i = 1; i <= steps; ++i) {
      rt->advance(ms / steps);
      stage()->touchMoved(1, 320, kDragFromY - distance * i / steps, rt->scheduler.now());
    }
    for (double t = 0; t < restMs; t += kFrameMs) rt->advance(kFrameMs);
    stage()->touchEnded(1, 320, kDragFromY - distance, rt->scheduler.now());
    rt->advance(1);
  }
  // The body is built past what the container shows at its position, and its
  // pieces there are on show.
  bool bodyCovers(double position) {
    const double top = app::NewsDetailsTopSprite::aHeight + middle().contentTop();
    if (top + middle().contentHeight() < position + article().height()) return false;
    const auto& pieces = middle().textAndImg()->spriteArr();
    return std::any_of(pieces.begin(), pieces.end(), [&](const auto& piece) {
      const double y = top + piece->y();
      return piece->parent() && piece->visible() && y >= position && y < position + article().height() / 2;
    });
  }

  // The main navigator's fade, with room for the frames around it.
  static constexpr double kTransitionMs = 1000;

  NewsVideoDetailScreen* open(const Value& data) {
    app::UIManager::getInstance().showScreen(app::ScreenName::NEWS_VIDEO_DETAIL_SCREEN, data);
    settle(kTransitionMs);
    return detail();
  }
  NewsVideoDetailScreen* detail() {
    auto* navigator = mainUI()->navigator();
    return navigator ? dynamic_cast<NewsVideoDetailScreen*>(navigator->activeScreen().get()) : nullptr;
  }
  app::NewsDetailsMiddleSprite& middle() { return *detail()->newsDetailsMiddleSprite(); }
  // Back to the news home, which ends the detail's mediator.
  void leave() {
    app::UIManager::getInstance().showScreen(app::ScreenName::NEWS_HOME_SCREEN);
    settle(kTransitionMs);
  }
  std::shared_ptr<app::NewsDetailsMiddleSprite> middle_;
  bool realPictures = false;
  testsupport::QtTextEngineInUse textEngine_;
  platform::qt::QtImageCodec qtCodec;

  // The body of the latest "news/detail" request, or null.
  const platform::testing::FakeHttpClient::Sent* detailRequest() const {
    const auto& sent = rt->http.requests();
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (Value::parse(it->request.body).get("act") == Value("detail")) return &*it;
    return nullptr;
  }
  void answerDetail(const Value& article) {
    const auto* request = detailRequest();
    ASSERT_NE(request, nullptr);
    rt->http.reply(request->id, Value::object({{"array", Value::array({article})}}).stringify());
    settle(300);
  }
  static Value article(std::string videourl, std::string thumbpic) {
    return Value::object({{"aid", 4101},
                          {"title", "新款SUV试驾视频"},
                          {"dateline", 1400000000},
                          {"viewnum", 356},
                          {"thumbpic", thumbpic},
                          {"content", "<p>第一段</p><p>第二段</p>"},
                          {"videourl", videourl}});
  }
  // An article with the share sheet fully up over it.
  void openWithSheet() {
    open(Value::object({{"aid", 3101}, {"title", "官方新闻"}}));
    answerDetail(article("", "pic/a.jpg"));
    display::Event tap{std::string(display::Event::TRIGGERED)};
    detail()->shareBtn()->dispatchEvent(tap);
    settle(500);
    ASSERT_TRUE(sheetShown());
  }
  // A key-down as the window sends it; true when a listener took it.
  bool press(std::uint32_t code) {
    platform::runtime::KeyboardEvent key(platform::runtime::KeyboardEvent::KEY_DOWN, code);
    rt->application.dispatchEvent(key);
    return key.isDefaultPrevented();
  }
  bool pressBack() { return press(platform::runtime::KeyboardEvent::BACK); }
  static bool sheetShown() {
    const auto& sheet = app::ShareManager::getInstance().shareContent();
    return sheet && sheet->stage();
  }
  // Taps share and picks WeChat on the sheet; the WeChat share requests that reached the native channel.
  std::vector<Value> sharesAfterTap() {
    std::vector<Value> shares;
    auto channel = app::MvcEventDispatcher::getInstance(app::NativeServiceConfig::APP_MAIN);
    const auto listening = channel->addEventListener(app::NativeServiceConfig::WEIXIN_SHARE, [&](display::Event& e) {
      if (auto* event = dynamic_cast<app::MvcEvent*>(&e)) shares.push_back(event->data());
    });
    display::Event tap{std::string(display::Event::TRIGGERED)};
    detail()->shareBtn()->dispatchEvent(tap);
    settle(100);
    // The member picks WeChat Moments on the share sheet, when it came up.
    if (sheetShown()) {
      display::Event pick{std::string(display::Event::TRIGGERED)};
      app::ShareManager::getInstance().shareContent()->weixinButton()->dispatchEvent(pick);
      settle(500);
    }
    return shares;
  }
};

TEST_F(NewsDetailScreenTest, ActivityOpenedDetailShowsItsTitleAndSendsTheIdAsText) {
  auto* screen = open(Value::object({{"aid", "6101"}, {"title", "市场活动"}}));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->topHeader()->title(), "市场活动");
  const auto* request = detailRequest();
  ASSERT_NE(request, nullptr);
  const Value body = Value::parse(request->request.body);
  EXPECT_EQ(body.get("mod"), Value("news"));
  EXPECT_TRUE(body.get("aid").isString());
  EXPECT_EQ(body.get("aid"), Value("6101"));
}

TEST_F(NewsDetailScreenTest, ArticleHeadShowsTitleLocalTimeAndReadCount) {
  open(Value::object({{"aid", 3101}, {"title", "官方新闻"}}));
  answerDetail(article("", "pic/a.jpg"));
  const auto& top = *detail()->newsDetailsTopSprite();
  EXPECT_EQ(top.titleText()->text(), "新款SUV试驾视频");
  EXPECT_EQ(top.timeText()->text(), app::MyDateFormat::getDateStringByDate4(1400000000.0 * 1000));
  EXPECT_EQ(top.seeNumText()->text(), "356次阅读");
  EXPECT_EQ(detail()->newsDetailsMiddleSprite()->y(), app::NewsDetailsTopSprite::aHeight);
}

TEST_F(NewsDetailScreenTest, ShareWaitsForTheArticleAndGivesPathsTheServerBase) {
  open(Value::object({{"aid", 3101}, {"title", "官方新闻"}}));
  EXPECT_TRUE(sharesAfterTap().empty()) << "no article yet";
  EXPECT_FALSE(sheetShown());
  leave();

  struct Case {
    std::string thumbpic;
    std::string shared;
  };
  const std::vector<Case> cases = {
      {"data/news/a.jpg", app::ServiceList::SERVER_IP() + "data/news/a.jpg"},
      {"https://img.example.org/b.jpg", "https://img.example.org/b.jpg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thumbpic);
    open(Value::object({{"aid", 3101}, {"title", "官方新闻"}}));
    answerDetail(article("", c.thumbpic));
    const auto shares = sharesAfterTap();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].get("url"), Value(c.shared));
    EXPECT_EQ(shares[0].get("title"), Value("新款SUV试驾视频"));
    EXPECT_EQ(shares[0].get("type"), Value("WEI_XIN_IMG_TYPE"));
    EXPECT_EQ(shares[0].get("scene"), Value(0));
    EXPECT_EQ(app::WebShareContent::getInstance().pics, std::vector<std::string>{c.shared});
    EXPECT_EQ(app::WebShareContent::getInstance().summary, "新款SUV试驾视频");
    leave();
  }
}

TEST_F(NewsDetailScreenTest, LeavingTheArticleTakesAnOpenShareSheetAway) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "another screen");
    openWithSheet();
    if (byKey) {
      // The first back key is the sheet's; the second one leaves.
      pressBack();
      settle(kTransitionMs);
      pressBack();
    } else {
      leave();
    }
    settle(kTransitionMs);
    EXPECT_NE(mainUI()->navigator()->activeScreenID(), app::ScreenName::NEWS_VIDEO_DETAIL_SCREEN);
    EXPECT_FALSE(sheetShown());
  }
}

TEST_F(NewsDetailScreenTest, TheBackKeyOrEscapeOverTheShareSheetClosesOnlyTheSheet) {
  using platform::runtime::KeyboardEvent;
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "back key");
    openWithSheet();
    // The window sends Escape as the back key, then as 27 when nothing took it.
    const bool taken = pressBack();
    if (escape && !taken) press(KeyboardEvent::ESCAPE);
    EXPECT_TRUE(taken);
    settle(kTransitionMs);
    EXPECT_EQ(mainUI()->navigator()->activeScreenID(), app::ScreenName::NEWS_VIDEO_DETAIL_SCREEN);
    EXPECT_FALSE(sheetShown());

    pressBack();
    settle(kTransitionMs);
    EXPECT_NE(mainUI()->navigator()->activeScreenID(), app::ScreenName::NEWS_VIDEO_DETAIL_SCREEN);
    EXPECT_FALSE(sheetShown());
  }
  // Escape alone, as a raw key 27, closes the sheet too and reaches no screen.
  openWithSheet();
  EXPECT_TRUE(press(KeyboardEvent::ESCAPE));
  settle(kTransitionMs);
  EXPECT_EQ(mainUI()->navigator()->activeScreenID(), app::ScreenName::NEWS_VIDEO_DETAIL_SCREEN);
  EXPECT_FALSE(sheetShown());
}

TEST_F(NewsDetailScreenTest, VideoPictureIsScaledToTheViewportLess40OrKeptAndCentred) {
  struct Case {
    int width, height;
    double shownWidth, shownHeight, x;
  };
  const std::vector<Case> cases = {{1000, 500, 600, 300, 20}, {300, 200, 300, 200, 170}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const std::string path = "data/video/v" + std::to_string(++n) + ".jpg";
    rt->images.setSize(c.width, c.height);
    rt->http.scriptBytes(path, {1, 2, 3});
    open(Value::object({{"aid", 4101}, {"title", "视频新闻"}}));
    answerDetail(article("http://video.example.org/v.mp4", path));

    middle_ = detail()->newsDetailsMiddleSprite();
    const auto& image = *middle().newsImage();
    EXPECT_TRUE(image.visible());
    EXPECT_TRUE(middle().playBtn()->visible());
    EXPECT_DOUBLE_EQ(image.width(), c.shownWidth);
    EXPECT_DOUBLE_EQ(image.height(), c.shownHeight);
    EXPECT_DOUBLE_EQ(image.x(), c.x);
    EXPECT_EQ(NewsModelLocator::getInstance().newsGapHeight, int(c.shownHeight) + 100);
    ASSERT_TRUE(middle().hasContent());
    EXPECT_DOUBLE_EQ(middle().contentTop(), 20 + c.shownHeight + 20);
    // The play button sits centred on the picture.
    const auto& play = *middle().playBtn();
    EXPECT_DOUBLE_EQ(play.x() + play.width() / 2, image.x() + image.width() / 2);
    EXPECT_DOUBLE_EQ(play.y() + play.height() / 2, image.y() + image.height() / 2);
    // Leaving the screen takes the body away.
    leave();
    EXPECT_FALSE(middle_->hasContent());
  }
}

TEST_F(NewsDetailScreenTest, ArticleWithoutVideoHasNoPictureAndItsBodyStartsAtTheTop) {
  open(Value::object({{"aid", 3101}, {"title", "官方新闻"}}));
  answerDetail(article("", "data/news/a.jpg"));
  EXPECT_FALSE(middle().newsImage()->visible());
  EXPECT_FALSE(middle().playBtn()->visible());
  ASSERT_TRUE(middle().hasContent());
  EXPECT_DOUBLE_EQ(middle().contentTop(), 20);
  EXPECT_EQ(NewsModelLocator::getInstance().newsGapHeight, 80);
}

TEST_F(NewsDetailScreenTest, FailedPictureStillLaysOutTheBodyAndTheVideoStaysPlayable) {
  rt->http.scriptError("data/video/broken.jpg", platform::testing::FakeHttpClient::ioError());
  open(Value::object({{"aid", 4102}, {"title", "视频新闻"}}));
  answerDetail(article("http://video.example.org/first.mp4", "data/video/broken.jpg"));
  EXPECT_FALSE(middle().newsImage()->visible());
  const auto& play = *middle().playBtn();
  ASSERT_TRUE(play.visible());
  ASSERT_TRUE(middle().hasContent()) << "the body waits for no picture that will never come";
  EXPECT_DOUBLE_EQ(middle().contentTop(), play.y() + play.height() + 20);

  // A second video article replaces the first: one tap opens the one on show, once.
  app::Data::getInstance().gameData->setCurrentNewsDetail(app::MyObjectTranslator::objectToInstance<app::NewsListSimpleVO>(
      article("http://video.example.org/second.mp4", "noextension")));
  ASSERT_TRUE(middle().hasContent());
  rt->urlOpener.clear();
  display::Event tap{std::string(display::Event::TRIGGERED)};
  middle().playBtn()->dispatchEvent(tap);
  EXPECT_EQ(rt->urlOpener.opened(), std::vector<std::string>{"http://video.example.org/second.mp4"});
}

TEST_F(NewsDetailScreenTest, BurstOfRefreshCallsGivesOneHeightUpdate100msAfterTheLast) {
  open(Value::object({{"aid", 3101}, {"title", "官方新闻"}}));
  answerDetail(article("", "data/news/a.jpg"));
  settle(300);
  auto& area = middle();
  const double settled = area.height();
  EXPECT_DOUBLE_EQ(settled, area.contentHeight() + 80);

  NewsModelLocator::getInstance().newsGapHeight = 500;  // a visible change once the update runs
  detail()->initHeight();
  rt->advance(60);
  detail()->initHeight();
  rt->advance(60);
  detail()->initHeight();
  rt->advance(99);
  EXPECT_DOUBLE_EQ(area.height(), settled) << "still waiting for the burst to end";
  rt->advance(1);
  EXPECT_DOUBLE_EQ(area.height(), area.contentHeight() + 500);
  settle(100);
  EXPECT_EQ(app::InteractiveModelLocator::getInstance().newsVideoDetailScreen.lock().get(), detail());
}

TEST_F(NewsDetailScreenTest, HeaderBackLeadsWhereTheOpenerSaid) {
  open(Value::object({{"aid", 3101}, {"title", "官方新闻"}}));
  NewsModelLocator::getInstance().newsBack = 1;
  display::Event tap{std::string(display::Event::TRIGGERED)};
  detail()->backBtn()->dispatchEvent(tap);
  settle(kTransitionMs);
  EXPECT_EQ(mainUI()->navigator()->activeScreenID(), "NEWS_HOME_SCREEN");
}

using NewsDetailScrollTest = NewsDetailScreenTest;

// Fast drags and flings move a long article as they move a list: each by
// about the finger's travel (less the start of a drag, which only starts it),
// and a fling throws it on; the body is built ahead wherever it goes.
TEST_F(NewsDetailScrollTest, FastAndSlowDragsAndFlingsMoveALongArticleByTheirDistance) {
  struct Case {
    const char* name;
    double ms;
    double restMs;  // before letting go; 0: a fling
  };
  const Case cases[] = {{"fast drag", 250, 150}, {"slow drag", 600, 150}, {"fling", 250, 0}, {"slow fling", 600, 0}};
  constexpr int kDrags = 12;
  constexpr double kDistance = 750;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(Value::object({{"aid", 3101}, {"title", "长文"}}));
    article().scrollToPosition(0, 0, 0);  // the kept screen keeps the last case's position
    answerDetail(longArticle());
    settle(300);
    ASSERT_DOUBLE_EQ(article().verticalScrollPosition(), 0);
    // The start of each drag is the threshold step, which starts it without moving the content.
    const double lostPerDrag = kDistance / std::max(1.0, std::round(c.ms / kFrameMs));
    for (int i = 1; i <= kDrags; ++i) {
      drag(kDistance, c.ms, c.restMs);
      const double expected = i * (kDistance - lostPerDrag);
      // A fling's throw runs until the next finger catches it, a frame or so.
      EXPECT_NEAR(article().verticalScrollPosition(), expected, c.restMs > 0 ? 2 : 120) << "after drag " << i;
    }
    const double released = article().verticalScrollPosition();
    settle(3000);
    const double rest = article().verticalScrollPosition();
    if (c.restMs > 0)
      EXPECT_NEAR(rest, released, 1);
    else
      EXPECT_GT(rest, released + 500) << "the last fling throws the article on";
    EXPECT_LE(rest, article().maxVerticalScrollPosition());
    EXPECT_TRUE(bodyCovers(rest)) << "the body is built and shown where the article rests";
    leave();
  }
}

// The screen is kept between articles: the next article opens at its top, and the
// same article answered again keeps the reader where they are.
TEST_F(NewsDetailScrollTest, AnotherArticleOpensAtItsTopAndTheSameOneKeepsItsPlace) {
  open(Value::object({{"aid", 3101}, {"title", "长文"}}));
  answerDetail(longArticle());
  settle(300);
  auto& framework = *app::StageManager::getInstance().displayFramework();
  framework.wheel(320, 600, 1200);
  ASSERT_DOUBLE_EQ(article().verticalScrollPosition(), 1200);
  answerDetail(longArticle());  // the reply after its stored copy
  EXPECT_DOUBLE_EQ(article().verticalScrollPosition(), 1200);
  leave();

  open(Value::object({{"aid", 3102}, {"title", "长文"}}));
  Value next = longArticle();
  next.set("aid", 3102);
  answerDetail(next);
  EXPECT_DOUBLE_EQ(article().verticalScrollPosition(), 0);
}

// The desktop's wheel over the article: each turn moves it at once, never
// past its top, and the body keeps being built ahead of it.
TEST_F(NewsDetailScrollTest, TheWheelScrollsTheArticleWithinItsEnds) {
  open(Value::object({{"aid", 3101}, {"title", "长文"}}));
  answerDetail(longArticle());
  settle(300);
  auto& framework = *app::StageManager::getInstance().displayFramework();
  framework.wheel(320, 600, 400);
  EXPECT_DOUBLE_EQ(article().verticalScrollPosition(), 400);
  framework.wheel(320, 600, -1000);
  EXPECT_DOUBLE_EQ(article().verticalScrollPosition(), 0);
  for (int i = 0; i < 30; ++i) {
    framework.wheel(320, 600, 360);
    rt->advance(16);
  }
  settle(300);
  EXPECT_DOUBLE_EQ(article().verticalScrollPosition(), 30 * 360);
  EXPECT_TRUE(bodyCovers(article().verticalScrollPosition()));
  framework.wheel(320, 40, 360);  // over the header: the article stays
  EXPECT_DOUBLE_EQ(article().verticalScrollPosition(), 30 * 360);
}

// Real picture decoding and the Qt painter, for a look at an article as a member sees it.
class NewsDetailShot : public NewsDetailScreenTest {
 protected:
  NewsDetailShot() { realPictures = true; }
  void SetUp() override {
    previous_ = display::Rasterizer::instance();
    display::Rasterizer::setInstance(&rasterizer_);
    NewsDetailScreenTest::SetUp();
  }
  void TearDown() override {
    NewsDetailScreenTest::TearDown();
    display::Rasterizer::setInstance(previous_);
  }
  // A PNG of two bands of colour, as the club server's pictures.
  platform::runtime::Bytes picture(int width, int height, display::Color top, display::Color bottom) {
    display::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, y < height / 2 ? top : bottom);
    return *qtCodec.encodePng(bitmap);
  }
  // The screen as drawn, also written as a PNG under test-output/ to be looked at.
  display::Bitmap shot(const char* name) {
    auto* framework = app::StageManager::getInstance().displayFramework();
    display::Bitmap bits = platform::qt::renderToBitmap(*framework);
    const auto png = qtCodec.encodePng(bits);
    EXPECT_TRUE(png.has_value());
    if (!png) return bits;
    const auto dir = std::filesystem::path(SORVANI_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    return bits;
  }

 private:
  platform::qt::QtRasterizer rasterizer_;
  display::Rasterizer* previous_ = nullptr;
};

TEST_F(NewsDetailShot, RendersAVideoArticleWithItsBody) {
  // The emoticon table, as the static tables bring it.
  std::ifstream kstatic(std::string(SORVANI_SOURCE_DIR) + "/tools/demo-server/fixtures/general/kstatic.json");
  const std::string tables((std::istreambuf_iterator<char>(kstatic)), std::istreambuf_iterator<char>());
  app::Data::getInstance().gameData->setKStaticVO(
      app::MyObjectTranslator::objectToInstance<app::KStaticVO>(Value::parse(tables).get("array")));

  rt->http.scriptBytes("attachment/news/detail/video-cover.jpg",
                       picture(1000, 560, display::rgb(0x1a1a2e), display::rgb(0x4a4e8a)));
  rt->http.scriptBytes("attachment/news/detail/video-still.jpg",
                       picture(600, 300, display::rgb(0xb08a4a), display::rgb(0x3a2a12)));
  open(Value::object({{"aid", 4128}, {"title", "视频新闻"}}));
  answerDetail(Value::object(
      {{"aid", 4128},
       {"title", "Kavlo S7深度试驾：城市与山路双重考验"},
       {"dateline", 1404950400},
       {"viewnum", 3862},
       {"thumbpic", "attachment/news/detail/video-cover.jpg"},
       {"videourl", "http://v.kavlo-club.cn/video/4128.mp4"},
       {"content",
        "<p>本期视频由Kavlo车主俱乐部与专业试驾团队共同拍摄。[微笑]</p><p>视频要点：<br>1. 真实路况下的驾驶感受；<br>"
        "2. 工程师现场讲解技术细节。</p><p><img src=\"attachment/news/detail/video-still.jpg\" /></p>"
        "<p>看完别忘了在论坛留言，说说你的看法。[赞]</p>"}}));
  settle(1500);
  ASSERT_TRUE(middle().hasContent());
  EXPECT_GT(middle().contentHeight(), 100);

  const display::Bitmap bits = shot("news_detail.png");
  // The cover picture's dark band lies under the head, on the white page.
  const int coverY = int(77 + app::NewsDetailsTopSprite::aHeight + 20 + 40);
  EXPECT_NE(bits.pixel(320, coverY), bits.pixel(320, 77 + 100));
}

// Where a member who flings through a long article lands: text, built ahead.
TEST_F(NewsDetailShot, RendersALongArticleAfterFastFlings) {
  open(Value::object({{"aid", 3101}, {"title", "长文"}}));
  answerDetail(longArticle());
  settle(300);
  for (int i = 0; i < 10; ++i) drag(750, 250, 0);
  settle(3000);
  EXPECT_GT(article().verticalScrollPosition(), 7000);

  const display::Bitmap bits = shot("news_detail_after_flings.png");
  // Every band of the article's window holds dark text pixels, none is an empty page.
  const display::Color white = bits.pixel(5, 600);
  for (int band = 100; band + 100 <= 1120; band += 100) {
    int dark = 0;
    for (int y = band; y < band + 100; ++y)
      for (int x = 0; x < 640; x += 2) dark += bits.pixel(x, y) != white;
    EXPECT_GT(dark, 50) << "rows " << band << " to " << band + 100;
  }
}

}  // namespace

/*
 * Checks the video and activity tabs of the news home, from the request a tab sends on arrival to
 * what its page shows and opens. Selecting a tab through the home's button group triggers the
 * request; the test then answers it and reads the page, or looks at the last request body. Paging
 * is tested by pulling the video list up, and the row renderer is tested by itself with a series
 * of articles. Opening an activity is followed through to the detail screen's own request.
 */
#include <gtest/gtest.h>

#include <regex>

#include "NewsArticleTestSupport.h"
#include "app/model/news/NewsActivityVO.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/module/news/NewsActivityScreen.h"
#include "app/module/news/NewsVideoScreen.h"
#include "app/module/news/VideoListItemRenderer.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {
namespace {

// Positions in the home's button group, where 0 is the official tab.
constexpr int kVideoTab = 1;
constexpr int kActivityTab = 2;

class NewsVideoActivityTest : public NewsArticleFixture {
 protected:
  void SetUp() override {
    NewsArticleFixture::SetUp();
    startOnNewsHome();
  }
  // Selects a tab and returns its page, or nullptr when the active page is not of the wanted type,
  // so callers assert on it before use.
  template <class Page>
  Page* selectTab(int index) {
    home()->btnGroup()->setSelectedIndex(index);
    settle();
    return dynamic_cast<Page*>(home()->navigator()->activeScreen().get());
  }
  // Sends the button's TRIGGERED event directly, so the result does not depend on the button's
  // place on the stage or on touch handling.
  static void tap(platform::controls::Button& button) {
    platform::display::Event triggered(std::string(platform::display::Event::TRIGGERED));
    button.dispatchEvent(triggered);
  }
};

// A page asks for 20 articles. Getting 20 means there may be more, so a pull asks for page 2;
// getting 19 means the list has ended and a pull asks for nothing.
TEST_F(NewsVideoActivityTest, VideoTabAsksForPageOneAndPagesOnOnlyAfterAFullPage) {
  struct Case {
    int firstPage;
    bool offersPageTwo;
  };
  // The full page comes first on purpose: the second case then arrives after page 2 was loaded and
  // must still start again from page 1.
  for (const Case c : {Case{20, true}, Case{19, false}}) {
    SCOPED_TRACE(c.firstPage);
    auto* page = selectTab<NewsVideoScreen>(kVideoTab);
    ASSERT_NE(page, nullptr);
    const Value first = lastBodyOf("news/lists");
    EXPECT_EQ(first.get("page").toNumber(), 1);
    EXPECT_EQ(first.get("num").toNumber(), 20);
    EXPECT_EQ(first.get("catid").toNumber(), 2);
    EXPECT_FALSE(first.has("endList")) << "the list's callback stays on the device";
    EXPECT_EQ(NewsModelLocator::getInstance().newsBack, 3);
    EXPECT_EQ(NewsModelLocator::getInstance().newsItemObj.get("title").toString(), "视频新闻");

    ASSERT_TRUE(answer("news/lists", articles(c.firstPage)));
    settle();
    ASSERT_NE(page->list()->collection(), nullptr);
    EXPECT_EQ(page->list()->collection()->length(), c.firstPage);

    // Counted just before the pull, so the difference belongs to the pull and not to requests of
    // an earlier case.
    const int before = countOf("news/lists");
    pullUp(*page->list());
    EXPECT_EQ(countOf("news/lists"), before + (c.offersPageTwo ? 1 : 0));
    if (c.offersPageTwo) {
      EXPECT_EQ(lastBodyOf("news/lists").get("page").toNumber(), 2);
      EXPECT_EQ(lastBodyOf("news/lists").get("catid").toNumber(), 2);
      ASSERT_TRUE(answer("news/lists", articles(5, 4200)));
      settle(1500);
      // The 20 rows of page 1 plus the 5 of page 2; a replaced list would have 5.
      EXPECT_EQ(page->list()->collection()->length(), 25) << "a later page is appended";
    }
    // Away to another tab and back: the next arrival asks for page 1 again.
    selectTab<NewsActivityScreen>(kActivityTab);
  }
}

// Gives one renderer several articles in a row, with is_new going 1, 0, 2, so that a value left
// over from the previous article would show.
TEST_F(NewsVideoActivityTest, RowShowsItsOwnArticleWhenReused) {
  auto row = std::make_shared<VideoListItemRenderer>();
  stage()->addChild(row);
  auto article = [](int isNew, int viewnum, int dateline) {
    auto vo = std::make_shared<NewsListSimpleVO>();
    vo->aid = 4101;
    vo->title = "S7深度试驾";
    vo->is_new = isNew;
    vo->viewnum = viewnum;
    vo->dateline = dateline;
    vo->thumbpic = "attachment/news/video/drive.jpg";
    return vo;
  };
  row->setData(Value(article(1, 3380, 1404172800)));
  row->validate();
  EXPECT_TRUE(row->newMark()->visible());
  EXPECT_EQ(row->readCountLabel()->text(), "3380次阅读");
  EXPECT_EQ(row->titleLabel()->text(), "S7深度试驾");
  EXPECT_EQ(row->loadUrl(), "attachment/news/video/drive.jpg");

  row->setData(Value(article(0, 0, 0)));
  row->validate();
  EXPECT_FALSE(row->newMark()->visible()) << "a reused row hides the mark of the article before";
  EXPECT_EQ(row->readCountLabel()->text(), "0次阅读");
  // A dateline of 0 is the start of Unix time, which falls on the last day of 1969 in time zones
  // west of Greenwich, so both dates are accepted.
  EXPECT_TRUE(std::regex_match(row->dateLabel()->text(), std::regex("1970-01-01|1969-12-31")))
      << row->dateLabel()->text();

  row->setData(Value(article(2, 1, 0)));
  row->validate();
  EXPECT_TRUE(row->newMark()->visible()) << "any is_new but 0 marks the article";

  // Measured with the real text engine: a count too long for its 110 pixels.
  {
    // Must exist before the data is set, since the count is measured during validation; the block
    // ends its use before the row is removed.
    testsupport::QtTextEngineInUse textEngine;
    row->setData(Value(article(0, 123456789, 0)));
    row->validate();
    // Makes sure the nine-digit count is really wider than its usual place, without which the
    // right-aligned position below would not be put to the test.
    ASSERT_GT(row->readCountLabel()->width(), VideoListItemRenderer::kReadCountFromRight);
    EXPECT_DOUBLE_EQ(row->readCountLabel()->x() + row->readCountLabel()->width(),
                     row->width() - VideoListItemRenderer::kNewMarkFromRight)
        << "a count too long for its place ends where the new mark ends";
  }
  row->removeFromParent();
}

TEST_F(NewsVideoActivityTest, ActivityTabShowsTheFirstActivityAndOpensItByItsAidAsText) {
  auto* page = selectTab<NewsActivityScreen>(kActivityTab);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(countOf("news/activity"), 1);
  const Value request = lastBodyOf("news/activity");
  // The activity request carries no paging, category or article fields, unlike the list request of
  // the video tab.
  for (const char* key : {"page", "num", "catid", "aid"}) EXPECT_FALSE(request.has(key)) << key;

  // Tapped before any reply, the button must leave the home on screen.
  tap(*page->alphaBtn());
  settle();
  EXPECT_EQ(shownId(), ScreenName::NEWS_HOME_SCREEN) << "nothing to open before an activity arrived";

  // Three activities arrive, but the page has room for one: the first fills the title and text,
  // and its aid is the one opened later.
  ASSERT_TRUE(answer("news/activity", R"({"array": [
      {"aid": 6108, "title": "川藏线车友自驾招募", "summary": "八月<b>出发</b>", "thumbpic": "attachment/news/activity/road-trip.jpg"},
      {"aid": 6107, "title": "夏季免费检测月", "summary": "", "thumbpic": ""},
      {"aid": 6106, "title": "K卡会员日", "summary": "", "thumbpic": ""}]})"));
  EXPECT_EQ(page->_titleText()->text(), "川藏线车友自驾招募");
  EXPECT_EQ(page->_contentText()->text(), "八月<b>出发</b>");
  EXPECT_TRUE(page->_contentText()->isHTML());

  // An empty list later keeps what the page shows.
  store().setNewsActivityVector(makeVoList<NewsActivityVO>());
  EXPECT_EQ(page->_titleText()->text(), "川藏线车友自驾招募");

  // The aid arrives as the number 6108 and is handed on as the text "6108". The type is checked
  // both in the screen's data and in the detail request, because a comparison of the printed value
  // alone would not tell them apart.
  tap(*page->alphaBtn());
  settle();
  EXPECT_EQ(shownId(), ScreenName::NEWS_VIDEO_DETAIL_SCREEN);
  EXPECT_EQ(NewsModelLocator::getInstance().newsBack, 5);
  const Value data = shownData();
  EXPECT_TRUE(data.get("aid").isString());
  EXPECT_EQ(data.get("aid").toString(), "6108");
  EXPECT_EQ(data.get("title").toString(), "市场活动");
  const Value detail = lastBodyOf("news/detail");
  EXPECT_TRUE(detail.get("aid").isString()) << "the detail request carries the aid as text";
  EXPECT_EQ(detail.get("aid").toString(), "6108");
}

}  // namespace
}  // namespace app::testing

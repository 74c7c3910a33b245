#include <gtest/gtest.h>

#include <string>

#include "HotPagesFixture.h"
#include "app/expand/MyLabel.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/module/interactive/HotBssListItemRenderer.h"
#include "app/net/ServiceList.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {
namespace {

using Row = HotBssListItemRenderer;

class HotPostsPageTest : public HotPagesFixture {
 protected:
  DriveBBSHotScreen* showPage() { return show<DriveBBSHotScreen>(ScreenName::INTERACTIVE_DRIVERBBS_HOT_SCREEN); }
  static Value post(int tid, std::string subject, std::string pic = "attachment/forum/p.jpg") {
    return Value::object({{"tid", tid},
                          {"subject", std::move(subject)},
                          {"tags", "精华"},
                          {"author", "老司机"},
                          {"replies", 12},
                          {"tname", "自驾游"},
                          {"fid", 7},
                          {"pic", std::move(pic)}});
  }
  static std::vector<int> shownTids(BaseList& list) {
    std::vector<int> out;
    if (!list.collection()) return out;
    for (int i = 0; i < list.collection()->length(); ++i)
      out.push_back(list.collection()->getItemAt(i).as<CommunityHotthreadVO>()->tid);
    return out;
  }

  // Subjects are cut as the real text engine lays them out.
  testsupport::QtTextEngineInUse textEngine_;
};

TEST_F(HotPostsPageTest, EachVisitAsksAgainAndOnlyARowsReplyChangesTheList) {
  auto* page = showPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(countOf("community/hotthread"), 1);
  const Value request = lastBodyOf("community/hotthread");
  EXPECT_FALSE(request.has("uid")) << "no member id without a session";
  EXPECT_FALSE(request.has("page"));

  ASSERT_TRUE(answer("community/hotthread",
                     replyOf(Value::array({post(31, "三号"), post(11, "一号"), post(21, "二号")}))));
  EXPECT_EQ(store().hotthreadDetailVector()->size(), 3u);
  EXPECT_EQ(shownTids(*page->list()), (std::vector<int>{31, 11, 21})) << "reply order";
  EXPECT_EQ(page->list()->height(), page->bbsHeight());

  // A new visit sends again; a failure and a reply without rows leave the list alone.
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  ASSERT_EQ(showPage(), page);
  ASSERT_EQ(countOf("community/hotthread"), 2);
  ASSERT_TRUE(answer("community/hotthread", R"({"error":{"Msg":"忙"}})"));
  EXPECT_EQ(shownTids(*page->list()), (std::vector<int>{31, 11, 21}));
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  showPage();
  ASSERT_TRUE(answer("community/hotthread", R"({"list":[]})"));
  EXPECT_EQ(shownTids(*page->list()), (std::vector<int>{31, 11, 21}));

  // An empty reply empties the list and shows the empty label.
  UIManager::getInstance().showScreen(ScreenName::NEWS_HOME_SCREEN);
  settle();
  showPage();
  ASSERT_TRUE(answer("community/hotthread", R"({"array":[]})"));
  ASSERT_NE(page->list()->collection(), nullptr);
  EXPECT_EQ(page->list()->collection()->length(), 0);
  ASSERT_NE(page->list()->noRecordLabel(), nullptr);
  EXPECT_TRUE(page->list()->noRecordLabel()->visible());
}

TEST_F(HotPostsPageTest, RowsShowTheirRecordAndServerTextOnlyThroughTheSafeSubset) {
  struct Case {
    const char* what;
    Value record;
    std::string subject;  // what a member reads
    std::string replies;
  };
  const std::string longSubject = [] {
    std::string s;
    for (int i = 0; i < 60; ++i) s += "长";
    return s;
  }();
  const Case cases[] = {
      {"plain post", post(1, "周末去<b>坝上</b>"), "周末去坝上", "12回"},
      {"no picture, no replies, missing texts",
       Value::object({{"tid", 2}, {"subject", "没有图"}, {"replies", 0}, {"pic", ""}}), "没有图", "0回"},
      {"hostile subject",
       post(3,
            R"(<script>alert(1)</script><img src="http://evil.example/x.png">看<a href="event:steal">这里</a>)"
            R"(<a href="http://evil.example/">!</a>)"),
       "看这里!", "12回"},
  };
  auto array = Value::array();
  for (const Case& c : cases) array.push(c.record);
  array.push(post(4, longSubject));
  // Interpolated plain fields stay plain: markup in them is shown as typed.
  array.push(Value::object({{"tid", 5}, {"subject", "s"}, {"author", "<b>王</b>&amp;"}, {"tname", "<i>版</i>"}}));

  auto* page = showPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("community/hotthread", replyOf(array)));
  settle(1500);
  const auto shown = rows<Row>(*page->list());
  ASSERT_EQ(shown.size(), 5u);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const Row& row = *shown[i];
    EXPECT_EQ(row.height(), Row::kRowHeight);
    EXPECT_EQ(row.subjectLabel()->visibleText(), c.subject);
    EXPECT_EQ(row.repliesLabel()->visibleText(), c.replies);
    const std::string& html = row.subjectLabel()->text();
    for (const char* banned : {"<img", "href", "script", "event:", "evil"})
      EXPECT_EQ(html.find(banned), std::string::npos) << banned << " in " << html;
  }
  EXPECT_EQ(shown[0]->tagsLabel()->visibleText(), "精华");
  EXPECT_EQ(shown[0]->authorLabel()->visibleText(), "老司机");
  EXPECT_EQ(shown[0]->tnameLabel()->visibleText(), "自驾游");
  EXPECT_EQ(shown[1]->tagsLabel()->visibleText(), "");
  EXPECT_EQ(shown[1]->authorLabel()->visibleText(), "");
  EXPECT_EQ(shown[1]->tnameLabel()->visibleText(), "");
  EXPECT_EQ(shown[1]->imgProperty()->texture(), shown[1]->texture()) << "no picture keeps the placeholder";
  EXPECT_TRUE(urlsWith("evil.example").empty()) << "nothing from a subject is loaded";

  // The long subject ends with "..." above the author line.
  const Row& longRow = *shown[3];
  const std::string longShown = longRow.subjectLabel()->visibleText();
  EXPECT_LT(longShown.size(), longSubject.size());
  EXPECT_EQ(longShown.substr(longShown.size() - 3), "...");
  EXPECT_LE(longRow.subjectLabel()->y() + longRow.subjectLabel()->height(), longRow.authorLabel()->y());

  const Row& plainFields = *shown[4];
  EXPECT_FALSE(plainFields.authorLabel()->isHTML());
  EXPECT_EQ(plainFields.authorLabel()->visibleText(), "<b>王</b>&amp;");
  EXPECT_EQ(plainFields.tnameLabel()->visibleText(), "<i>版</i>");
  // Right-hand texts end at the right margin.
  EXPECT_DOUBLE_EQ(shown[0]->repliesLabel()->x() + shown[0]->repliesLabel()->width(),
                   shown[0]->width() - Row::kRightMargin);
}

TEST_F(HotPostsPageTest, PicturesLoadOnlyFromTheServerOrAWebAddress) {
  rt->http.scriptError(".jpg", platform::runtime::HttpError{});
  auto* page = showPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("community/hotthread",
                     replyOf(Value::array({post(1, "a", "attachment/forum/rel.jpg"),
                                           post(2, "b", "https://img.example.com/full.jpg"),
                                           post(3, "c", "file:///etc/local.jpg"),
                                           post(4, "d", "httpx://img.example.com/odd.jpg")}))));
  settle(3000);
  const auto rel = urlsWith("rel.jpg");
  ASSERT_EQ(rel.size(), 1u);
  EXPECT_EQ(rel[0], ServiceList::SERVER_IP() + "attachment/forum/rel.jpg");
  EXPECT_EQ(urlsWith("full.jpg"), (std::vector<std::string>{"https://img.example.com/full.jpg"}));
  EXPECT_TRUE(urlsWith("local.jpg").empty());
  EXPECT_TRUE(urlsWith("odd.jpg").empty());
  for (const auto& row : rows<Row>(*page->list())) EXPECT_EQ(row->imgProperty()->texture(), row->texture());
}

TEST_F(HotPostsPageTest, TappingAPostHandsItsThreadToTheDetail) {
  auto* page = showPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("community/hotthread", replyOf(Value::array({post(41, "一"), post(42, "二")}))));
  settle(1500);
  record().setData("DRIVER_GROUP_CONTENT_SCREEN", "旧", 9, 1, 1, 5);
  record().tid = 3;
  const auto shown = rows<Row>(*page->list());
  ASSERT_EQ(shown.size(), 2u);
  tapMiddleOf(*shown[1]);

  EXPECT_EQ(shownId(), ScreenName::BBS_DETAILS_SCREEN);
  EXPECT_EQ(shownData().get("tid").toNumber(), 42);
  EXPECT_EQ(record().screenID, ScreenName::INTERACTIVE_SCREEN);
  EXPECT_EQ(record().title, "自驾游");
  EXPECT_EQ(record().fid, 42) << "the hand-off names the thread";
  EXPECT_EQ(record().tid, 42);
  EXPECT_EQ(record().backIndex, 0);
  EXPECT_EQ(record().backIndex1, 0);
  EXPECT_EQ(record().backIndex2, 0) << "the pickers' left row is forgotten";
}

TEST_F(HotPostsPageTest, ReplacingTheRowsOpensNothing) {
  auto* page = showPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(answer("community/hotthread", replyOf(Value::array({post(41, "一")}))));
  settle(1500);
  page->list()->setSelectedIndex(0);
  settle();
  ASSERT_EQ(shownId(), ScreenName::BBS_DETAILS_SCREEN);
  // Back on the page, the new reply clears the old selection without opening a thread.
  showPage();
  ASSERT_TRUE(answer("community/hotthread", replyOf(Value::array({post(43, "三")}))));
  settle(1500);
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_DRIVERBBS_HOT_SCREEN);
  EXPECT_EQ(page->list()->selectedIndex(), -1);
}

}  // namespace
}  // namespace app::testing

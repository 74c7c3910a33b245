#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ForumFixture.h"
#include "app/core/StageManager.h"
#include "app/event/CommunityEvent.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/module/interactive/InteractiveListScreen.h"
#include "app/module/interactive/NoteListItemRenderer.h"
#include "app/module/interactive/NoteListScreen.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "support/QtTextEngineInUse.h"
#include "platform/controls/Button.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Context.h"

namespace app::testing {
namespace {

using Value = platform::runtime::Value;

// A "community/listthread" reply of `count` threads, tids from `firstTid` on.
std::string threads(int count, int firstTid) {
  auto array = Value::array();
  for (int i = 0; i < count; ++i)
    array.push(Value::object({{"tid", firstTid + i},
                              {"subject", "帖子 " + std::to_string(firstTid + i)},
                              {"author", "车友"},
                              {"date", "2014-07-01"},
                              {"replies", i}}));
  return Value::object({{"array", array}}).stringify();
}

class InteractiveListScreenTest : public ForumFixture {
 protected:
  void SetUp() override {
    ForumFixture::SetUp();
  }
  // A board of the picker, as the picker hands it over.
  InteractiveListScreen* openBoard(int fid, const std::string& title) {
    record().setData(std::string(ScreenName::INTERACTIVE_SCREEN), title, fid, 0, 1, 0);
    showScreen(ScreenName::INTERACTIVE_LIST_SCREEN, Value(InteractiveModelLocator::getInstance().interactiveVO));
    return shown<InteractiveListScreen>();
  }
  // The member's own posts, as the "my" tab opens them.
  InteractiveListScreen* openOwnPosts(int authorid) {
    record().screenID = std::string(ScreenName::MY_SCREEN);
    record().fid = 0;
    record().backIndex1 = 0;
    auto back = Value::function([](std::span<const Value>) {
      UIManager::getInstance().showScreen(ScreenName::MY_SCREEN);
      return Value();
    });
    showScreen(ScreenName::INTERACTIVE_LIST_SCREEN,
               Value::object({{"authorid", authorid}, {"title", "我的帖子"}, {"back", back}}));
    return shown<InteractiveListScreen>();
  }
  static BaseList& listOf(InteractiveListScreen& screen) {
    auto* page = dynamic_cast<NoteListScreen*>(screen.navigator()->activeScreen().get());
    EXPECT_NE(page, nullptr);
    return *page->list();
  }
  void selectTab(InteractiveListScreen& screen, int index) {
    screen.btnGroup()->setSelectedIndex(index);
    settle();
  }
  static void trigger(platform::display::DisplayObject& target) {
    target.dispatchEventWith(platform::display::Event::TRIGGERED);
  }
};

TEST_F(InteractiveListScreenTest, EachTabAsksForItsOrderOfTheBoard) {
  auto* screen = openBoard(11, "新手上路(共12帖)");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->title(), "新手上路(共12帖)");
  EXPECT_TRUE(screen->writeBtn()->visible());
  struct Case {
    int tab;
    std::optional<const char*> order;  // the order field sent with 1, none for the newest
  };
  for (const Case& c : {Case{0, "orderpost"}, Case{1, std::nullopt}, Case{2, "isdigest"}}) {
    SCOPED_TRACE(c.tab);
    if (c.tab > 0) selectTab(*screen, c.tab);
    const Value body = lastBodyOf("community/listthread");
    EXPECT_EQ(body.get("page").toNumber(), 1);
    EXPECT_EQ(body.get("num").toNumber(), 20);
    EXPECT_EQ(body.get("fid").toNumber(), 11);
    EXPECT_TRUE(body.has("authorid") && body.get("authorid").isNull());
    EXPECT_TRUE(body.has("userid") && body.get("userid").isNull());
    for (const char* field : {"orderpost", "isdigest"})
      EXPECT_EQ(body.has(field), c.order && std::string(*c.order) == field) << field;
    if (c.order) {
      EXPECT_EQ(body.get(*c.order).toNumber(), 1);
    }
  }
}

TEST_F(InteractiveListScreenTest, PagesUpAndReloadsDownAndANewBoardStartsAtPageOne) {
  auto* screen = openBoard(11, "新手上路(共12帖)");
  ASSERT_TRUE(answer("community/listthread", threads(20, 100)));
  settle(1500);
  for (int page : {2, 3}) {
    pullUp(listOf(*screen));
    const Value body = lastBodyOf("community/listthread");
    EXPECT_EQ(body.get("page").toNumber(), page);
    EXPECT_EQ(body.get("fid").toNumber(), 11);
    ASSERT_TRUE(answer("community/listthread", threads(20, 100 + 20 * (page - 1))));
    settle(1500);
  }
  EXPECT_EQ(listOf(*screen).collection()->length(), 60);
  pullDown(listOf(*screen));
  EXPECT_EQ(lastBodyOf("community/listthread").get("page").toNumber(), 1);
  ASSERT_TRUE(answer("community/listthread", threads(20, 100)));
  settle(1500);

  // Board B by way of the picker: page 1 of B, and only B's threads.
  showScreen(ScreenName::INTERACTIVE_SCREEN);
  screen = openBoard(21, "保养心得(共7帖)");
  const Value body = lastBodyOf("community/listthread");
  EXPECT_EQ(body.get("page").toNumber(), 1);
  EXPECT_EQ(body.get("fid").toNumber(), 21);
  ASSERT_TRUE(answer("community/listthread", threads(3, 900)));
  settle(1500);
  ASSERT_EQ(listOf(*screen).collection()->length(), 3);
  EXPECT_EQ(listOf(*screen).collection()->getItemAt(0).as<CommunityThemeThreadVO>()->tid, 900);
  EXPECT_EQ(screen->title(), "保养心得(共7帖)");
}

TEST_F(InteractiveListScreenTest, AHotCategoryListsByCategoryWithoutAWriteButton) {
  record().setData(std::string(ScreenName::INTERACTIVE_SCREEN), "改装天地", 7, 0, 2, 0);
  showScreen(ScreenName::INTERACTIVE_LIST_SCREEN, Value::object({{"hideWriteBtn", false}}));
  auto* screen = shown<InteractiveListScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->writeBtn()->visible()) << "the key hides it, whatever its value";
  EXPECT_EQ(screen->title(), "改装天地");
  const Value data = lastBodyOf("community/listcatethread");
  ASSERT_TRUE(data.isObject());
  EXPECT_EQ(data.get("tid").toNumber(), 7);
  EXPECT_EQ(data.get("name").toString(), "改装天地");
  EXPECT_EQ(data.get("page").toNumber(), 1);
  EXPECT_FALSE(data.has("fid"));
  EXPECT_TRUE(lastBodyOf("community/listthread").isUndefined()) << "a category is not listed as a board";

  // Back without a back function: the record's screen, no data.
  trigger(*screen->backBtn());
  settle();
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
  EXPECT_TRUE(shownData().isNullish());
}

TEST_F(InteractiveListScreenTest, OwnPostsSendTheSessionsMemberIdAndOfferNoWriteButton) {
  store().setUid("5038");
  // The opener's number is not what goes out: the session's id does, as text.
  auto* screen = openOwnPosts(99);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->title(), "我的帖子");
  EXPECT_EQ(record().title, "我的帖子");
  EXPECT_FALSE(screen->writeBtn()->visible()) << "no new thread into board 0";
  Value body = lastBodyOf("community/listthread");
  EXPECT_EQ(body.get("fid").toNumber(), 0);
  ASSERT_TRUE(body.get("authorid").isString());
  EXPECT_EQ(body.get("authorid").toString(), "5038");
  EXPECT_TRUE(body.get("userid").isNull());

  // Back from a post: the member's posts again, though the detail moved the record's board.
  ASSERT_TRUE(answer("community/listthread", threads(2, 300)));
  settle(1500);
  listOf(*screen).setSelectedIndex(1);
  settle();
  EXPECT_EQ(shownId(), ScreenName::BBS_DETAILS_SCREEN);
  EXPECT_EQ(record().tid, 301);
  const Value back = shownData().get("back");
  ASSERT_TRUE(back.isFunction());
  record().fid = 77;
  record().title = "别的版块";
  back.call({});
  settle();
  ASSERT_EQ(shownId(), ScreenName::INTERACTIVE_LIST_SCREEN);
  EXPECT_EQ(screen->title(), "我的帖子");
  EXPECT_EQ(record().fid, 0);
  EXPECT_FALSE(screen->writeBtn()->visible());
  body = lastBodyOf("community/listthread");
  EXPECT_EQ(body.get("page").toNumber(), 1);
  EXPECT_EQ(body.get("authorid").toString(), "5038");

  // Its back is the opener's function.
  pressBackKey();
  EXPECT_EQ(shownId(), ScreenName::MY_SCREEN);
}

TEST_F(InteractiveListScreenTest, OwnPostsWithoutASessionOpenTheLoginPanelAndSendNothing) {
  store().setUid("");
  const int before = countOf("community/listthread");
  auto* screen = openOwnPosts(5038);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(loginPanelUp());
  EXPECT_EQ(countOf("community/listthread"), before);
}

TEST_F(InteractiveListScreenTest, TheWriteButtonOpensTheEditorAndItsReturnListsTheBoardAgain) {
  auto* screen = openBoard(11, "新手上路(共12帖)");
  ASSERT_TRUE(screen->writeBtn()->visible());
  selectTab(*screen, 2);
  trigger(*screen->writeBtn());
  settle();
  ASSERT_EQ(shownId(), ScreenName::BBS_REPLY_SCREEN);
  const Value data = shownData();
  EXPECT_TRUE(data.has("isReply") && !data.get("isReply").toBoolean());
  const int before = countOf("community/listthread");
  record().fid = 55;
  // The editor's back passes true; the return ignores it.
  data.get("back").call(std::vector<Value>{Value(true)});
  settle();
  ASSERT_EQ(shownId(), ScreenName::INTERACTIVE_LIST_SCREEN);
  EXPECT_EQ(record().fid, 11);
  EXPECT_EQ(screen->btnGroup()->selectedIndex(), 2) << "the tab last selected";
  EXPECT_EQ(countOf("community/listthread"), before + 1);
  const Value body = lastBodyOf("community/listthread");
  EXPECT_EQ(body.get("fid").toNumber(), 11);
  EXPECT_EQ(body.get("page").toNumber(), 1);
  EXPECT_TRUE(body.has("isdigest"));
}

TEST_F(InteractiveListScreenTest, BoardZeroOffersNoWriteButton) {
  auto* screen = openBoard(0, "");
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->writeBtn()->visible());
}

TEST_F(InteractiveListScreenTest, EachThreadRowShowsItsRecordWithTheSubjectThroughTheSafeSubset) {
  testsupport::QtTextEngineInUse textEngine;  // subjects are cut as the real engine lays them out
  struct Case {
    const char* what;
    Value record;
    std::string subject;  // what a member reads
    std::string replies;
    bool digest;
  };
  std::string longSubject;
  for (int i = 0; i < 120; ++i) longSubject += "长";
  const Case cases[] = {
      {"plain thread", Value::object({{"tid", 1}, {"subject", "周末去<b>坝上</b>"}, {"author", "老司机"},
                                       {"date", "2014-07-01 09:30"}, {"replies", 12}}),
       "周末去坝上", "12", false},
      {"a digest with many replies", Value::object({{"tid", 2}, {"subject", "精华帖"}, {"replies", 12345}, {"digest", 1}}),
       "精华帖", "12345", true},
      {"hostile subject",
       Value::object({{"tid", 3},
                      {"subject", R"(<script>alert(1)</script><img src="http://evil.example/x.png">看<a href="event:steal">这里</a>)"},
                      {"author", "<b>王</b>"}}),
       "看这里", "0", false},
  };
  auto array = Value::array();
  for (const Case& c : cases) array.push(c.record);
  array.push(Value::object({{"tid", 4}, {"subject", longSubject}, {"author", "写得多"}, {"date", "2014-07-02"}}));
  auto* screen = openBoard(11, "新手上路");
  ASSERT_TRUE(answer("community/listthread", Value::object({{"array", array}}).stringify()));
  settle(1500);
  std::vector<std::shared_ptr<NoteListItemRenderer>> shown;
  for (const auto& row : listOf(*screen).itemRenderers())
    if (auto r = std::dynamic_pointer_cast<NoteListItemRenderer>(row)) shown.push_back(r);
  ASSERT_EQ(shown.size(), 4u);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const auto& row = *shown[i];
    EXPECT_EQ(row.height(), NoteListItemRenderer::kRowHeight);
    EXPECT_EQ(row.subjectLabel()->visibleText(), c.subject);
    EXPECT_EQ(row.repliesLabel()->visibleText(), c.replies);
    EXPECT_EQ(row.digestMark()->visible(), c.digest);
    const std::string& html = row.subjectLabel()->text();
    for (const char* banned : {"<img", "href", "script", "event:", "evil"})
      EXPECT_EQ(html.find(banned), std::string::npos) << banned << " in " << html;
    // The date line: the digest mark before the date, the author ending at the right margin.
    if (c.digest) {
      EXPECT_LT(row.digestMark()->x(), row.dateLabel()->x());
    }
    EXPECT_DOUBLE_EQ(row.authorLabel()->x() + row.authorLabel()->width(), row.width() - NoteListItemRenderer::kRightMargin);
  }
  EXPECT_EQ(shown[0]->dateLabel()->visibleText(), "2014-07-01 09:30");
  EXPECT_EQ(shown[0]->authorLabel()->visibleText(), "老司机");
  EXPECT_FALSE(shown[2]->authorLabel()->isHTML());
  EXPECT_EQ(shown[2]->authorLabel()->visibleText(), "<b>王</b>");
  // The long subject ends with "..." within its 90 pixels, above the date line.
  const auto& longRow = *shown[3];
  const std::string longShown = longRow.subjectLabel()->visibleText();
  EXPECT_LT(longShown.size(), longSubject.size());
  EXPECT_EQ(longShown.substr(longShown.size() - 3), "...");
  EXPECT_LE(longRow.subjectLabel()->height(), NoteListItemRenderer::kSubjectMaxHeight);
  EXPECT_LE(longRow.subjectLabel()->y() + longRow.subjectLabel()->height(), longRow.dateLabel()->y());

  // A row given another thread shows exactly the new one.
  pullDown(listOf(*screen));
  ASSERT_TRUE(answer("community/listthread", Value::object({{"array", Value::array({cases[0].record})}}).stringify()));
  settle(1500);
  shown.clear();
  for (const auto& row : listOf(*screen).itemRenderers())
    if (auto r = std::dynamic_pointer_cast<NoteListItemRenderer>(row); r && r->thread()) shown.push_back(r);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0]->subjectLabel()->visibleText(), "周末去坝上");
  EXPECT_FALSE(shown[0]->digestMark()->visible());
}

}  // namespace
}  // namespace app::testing

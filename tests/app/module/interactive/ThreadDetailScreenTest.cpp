/*
 * Plays the server for the thread detail screen: a test opens a thread, reads the body last sent
 * to the thread view action, answers it with a prepared reply, lets time run and then checks
 * header, rows and the way back. Much of this goes through shared state: the record carries board,
 * thread and return screen, and the locator's authorid is filled by a thread's first page and read
 * by the starter's tab. A request has to be answered before the rows or the author that depend on
 * it can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThreadDetailFixture.h"
#include "app/expand/BottomTip.h"
#include "app/module/my/LoginPanel.h"
#include "app/model/interactive/CommunityThemePostVO.h"
#include "app/module/interactive/DriverBBSDetailLZScreen.h"
#include "app/module/interactive/PostDetailsMiddleSprite.h"
#include "app/module/interactive/PostDetailsTopSprite.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/Image.h"
#include "support/QtTextEngineInUse.h"

namespace app::testing {
namespace {

// All posts, the starter's posts and the single post view all use this one action; the tests tell
// them apart by which fields the body has.
constexpr const char* kView = "community/viewthread";
// First author in the replies for thread 8126. Thread 8129 is answered with 30702 instead, so a
// starter left over from the other thread shows up as a wrong number.
constexpr int kStarter = 30215;

class ThreadDetailScreenTest : public ThreadDetailFixture {
 protected:
  // Gives the text even while the tip is hidden, and the empty text before a tip exists, so that a
  // comparison fails instead of dereferencing null.
  static std::string tipText() { return BottomTip::instance() ? BottomTip::instance()->label()->text() : ""; }
};

TEST_F(ThreadDetailScreenTest, AThreadAsksForItsPagesOfSixAndShowsItsHeader) {
  auto* screen = openFromList(8126);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectedTab(), 0);
  Value body = lastBodyOf(kView);
  EXPECT_EQ(body.get("tid").toNumber(), 8126);
  EXPECT_EQ(body.get("page").toNumber(), 1);
  EXPECT_EQ(body.get("num").toNumber(), 6);
  EXPECT_FALSE(body.has("authorid")) << "all posts";

  // The 111 ends up in the record as fid, and the last argument decides the digest icon: 1 shows
  // it here, 0 in the reload below hides it.
  ASSERT_TRUE(answer(kView, threadReply({{kStarter, 1}, {30702, 2}}, 111, 1)));
  settle(1500);
  auto& top = *pageOf(*screen)->topSprite();
  EXPECT_EQ(top.titleText()->visibleText(), "S7四驱模式冬天实测");
  EXPECT_EQ(top.seeNumText()->visibleText(), "查看 :25630");
  EXPECT_EQ(top.replyNumText()->visibleText(), "回复 :1024");
  EXPECT_EQ(top.sectionText()->visibleText(), "板块 :S7用车心得");
  EXPECT_TRUE(top.icon()->visible()) << "a digest thread";
  EXPECT_EQ(record().fid, 111);
  EXPECT_EQ(InteractiveModelLocator::getInstance().authorid, kStarter);
  EXPECT_EQ(listOf(*screen).collection()->length(), 2);

  pullDown(listOf(*screen));  // a reload that brings the header alone
  ASSERT_TRUE(answer(kView, threadReply({}, 111, 0)));
  settle(1500);
  EXPECT_FALSE(top.icon()->visible());
  // A null collection and an empty one both count as no rows; the null test comes first because
  // isEmpty needs an object.
  EXPECT_TRUE(!listOf(*screen).collection() || listOf(*screen).collection()->isEmpty()) << "no posts, no rows";
}

TEST_F(ThreadDetailScreenTest, PullingUpAsksForTheNextPageOfTheSameThread) {
  auto* screen = openFromList(8126);
  ASSERT_TRUE(answer(kView, page(kStarter, 1)));
  settle(1500);
  for (int p : {2, 3}) {
    // Each pull raises the page by one, and the answers go on where the last page ended: page 2
    // starts at 6 * 1 + 1 = 7 and page 3 at 13, which with page 1 makes the 18 rows expected
    // below.
    pullUp(listOf(*screen));
    const Value body = lastBodyOf(kView);
    EXPECT_EQ(body.get("page").toNumber(), p);
    EXPECT_EQ(body.get("tid").toNumber(), 8126);
    EXPECT_EQ(body.get("num").toNumber(), 6);
    // Authors 50002 and 50003 differ from the starter, so a later page that overwrote authorid
    // would be noticed.
    ASSERT_TRUE(answer(kView, page(50000 + p, 6 * (p - 1) + 1)));
    settle(1500);
  }
  EXPECT_EQ(listOf(*screen).collection()->length(), 18);
  EXPECT_EQ(InteractiveModelLocator::getInstance().authorid, kStarter) << "only page 1 names the starter";

  // The starter's tab filters by page 1's first author, not page 3's.
  selectTab(*screen, 1);
  const Value body = lastBodyOf(kView);
  EXPECT_EQ(body.get("authorid").toNumber(), kStarter);
  EXPECT_EQ(body.get("tid").toNumber(), 8126);
  // The list had reached page 3, but a change of tab starts its own paging from 1.
  EXPECT_EQ(body.get("page").toNumber(), 1);
}

TEST_F(ThreadDetailScreenTest, TheStartersTabOfANewThreadWaitsForItsFirstPage) {
  // Thread A is read to its first page: its starter is known.
  auto* screen = openFromList(8126);
  ASSERT_TRUE(answer(kView, page(kStarter, 1)));
  settle(1500);
  selectTab(*screen, 1);
  ASSERT_TRUE(answer(kView, page(kStarter, 1)));
  settle(1500);
  // The screen is left on tab 1 so that the 0 expected after the next opening shows that the tab
  // did not carry over.
  showScreen(ScreenName::INTERACTIVE_LIST_SCREEN);

  // Thread B opens on all posts, and A's starter is forgotten.
  screen = openFromList(8129);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectedTab(), 0) << "each opening shows all posts";
  EXPECT_EQ(InteractiveModelLocator::getInstance().authorid, 0);
  // Counted after the opening has sent its own request, so the tap on the tab is measured alone.
  const int sent = countOf(kView);
  selectTab(*screen, 1);
  EXPECT_EQ(countOf(kView), sent) << "no starter yet: nothing is sent";

  // Page 1 of B arrives: now the starter's tab asks for B's starter.
  ASSERT_TRUE(answer(kView, page(30702, 1)));
  settle(1500);
  EXPECT_EQ(InteractiveModelLocator::getInstance().authorid, 30702);
  // The answer alone releases the request that the tap had to hold back; nobody taps a second
  // time.
  ASSERT_EQ(countOf(kView), sent + 1);
  const Value body = lastBodyOf(kView);
  EXPECT_EQ(body.get("authorid").toNumber(), 30702);
  EXPECT_EQ(body.get("tid").toNumber(), 8129);
  EXPECT_EQ(body.get("page").toNumber(), 1);
  EXPECT_TRUE(!listOf(*screen).collection() || listOf(*screen).collection()->isEmpty())
      << "everybody's posts are not shown as the starter's";
  // Both entries belong to B's starter, and only this second answer gives the tab its rows.
  ASSERT_TRUE(answer(kView, threadReply({{30702, 1}, {30702, 4}})));
  settle(1500);
  EXPECT_EQ(listOf(*screen).collection()->length(), 2);
}

TEST_F(ThreadDetailScreenTest, TheFavouriteSendsTheSessionsMemberOnceATap) {
  store().setUid("");
  auto* screen = openFromList(8126);
  // One baseline serves both halves: the count stays at it after the tap without a session and is
  // one above it after the tap with one.
  const int before = countOf("community/fav");
  trigger(*screen->collectBtn());
  settle();
  EXPECT_TRUE(loginPanelUp());
  EXPECT_EQ(countOf("community/fav"), before) << "no session: nothing is sent";
  LoginPanel::hid();
  settle(300);

  store().setUid("10086");
  // Shown five times, one tap still sends one request.
  for (int i = 0; i < 5; ++i) {
    showScreen(ScreenName::INTERACTIVE_LIST_SCREEN);
    screen = openFromList(8126);
  }
  trigger(*screen->collectBtn());
  settle();
  // If each showing added another listener to the button, the five openings would push the count
  // past before + 1.
  ASSERT_EQ(countOf("community/fav"), before + 1);
  const Value body = lastBodyOf("community/fav");
  EXPECT_EQ(body.get("tid").toNumber(), 8126);
  EXPECT_EQ(body.get("userid").toNumber(), 10086) << "the member, never a fixed 1";
  EXPECT_EQ(body.get("description").toString(), "");
  // On success the tip has the client's own wording, not the text in the reply's "return" field;
  // on a refusal it is the other way round.
  ASSERT_TRUE(answer("community/fav", R"({"return":"已关注该帖子"})"));
  EXPECT_EQ(tipText(), "添加关注帖子成功");
  // A refusal shows the server's words.
  trigger(*screen->collectBtn());
  settle();
  ASSERT_TRUE(answer("community/fav", R"({"error":{"msg":"该帖子已在您的关注列表中"}})"));
  EXPECT_EQ(tipText(), "该帖子已在您的关注列表中");
}

TEST_F(ThreadDetailScreenTest, BackGoesWhereTheOpeningSaidAndGivesTheBoardBack) {
  // From a board's list: the list's function, and the list's board back in the record.
  record().fid = 112;
  // The opening has to keep board 112 aside, because the first answer overwrites fid with 111 and
  // going back must restore 112.
  auto* screen = openFromList(8126);
  ASSERT_TRUE(answer(kView, page(kStarter, 1)));  // the thread's own board is 111
  settle(1500);
  EXPECT_EQ(record().fid, 111);
  trigger(*screen->backBtn());
  settle();
  // The count stays at 1 to the end of the test: the second way back follows the record's screen
  // id and does not call the opener's function.
  EXPECT_EQ(backCalls, 1);
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_LIST_SCREEN);
  EXPECT_EQ(record().fid, 112);

  // From a group's discussion (no data): the record's screen with the record, and the group's id.
  record().screenID = std::string(ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
  // The record must be complete before the screen is shown, as there is no data to read instead:
  // tid picks the thread, screenID the way back, and 77 is the id to restore once the answer has
  // written 111.
  record().backIndex = 1;
  record().fid = 77;
  record().tid = 8129;
  showScreen(ScreenName::BBS_DETAILS_SCREEN);
  ASSERT_TRUE(answer(kView, page(30702, 1)));
  settle(1500);
  EXPECT_EQ(record().fid, 111);
  // The first half leaves by the header's button and this one by the device key, so both have to
  // restore the board.
  pressBackKey();
  EXPECT_EQ(shownId(), ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
  EXPECT_EQ(shownData().as<InteractiveVO>(), InteractiveModelLocator::getInstance().interactiveVO);
  EXPECT_EQ(record().fid, 77);
  EXPECT_EQ(backCalls, 1);
}

TEST_F(ThreadDetailScreenTest, TheEditorReturnsToTheSameTabFromPageOneAndBackStillLeadsToTheOpener) {
  auto* screen = openFromList(8126, ScreenName::SEARCHPOST_LIST_SCREEN);
  ASSERT_TRUE(answer(kView, page(kStarter, 1)));
  settle(1500);
  selectTab(*screen, 1);
  ASSERT_TRUE(answer(kView, page(kStarter, 1)));
  settle(1500);
  trigger(*screen->writeBtn());
  settle();
  ASSERT_EQ(shownId(), ScreenName::BBS_REPLY_SCREEN);
  const Value data = shownData();
  EXPECT_TRUE(data.get("isReply").toBoolean());
  // The editor is given a function to return with, and the test calls it by hand to play the
  // editor's part.
  ASSERT_TRUE(data.get("back").isFunction());

  // The callback is tried once with true and once with no argument, and both must lead back to the
  // thread. It is the one taken at the first visit to the editor, so it also has to work a second
  // time.
  for (const std::vector<Value>& args : {std::vector<Value>{Value(true)}, std::vector<Value>{}}) {
    SCOPED_TRACE(args.size());
    const int sent = countOf(kView);
    data.get("back").call(args);
    settle();
    ASSERT_EQ(shownId(), ScreenName::BBS_DETAILS_SCREEN);
    EXPECT_EQ(screen->selectedTab(), 1);
    // Asks for at least one new request, not exactly one: what matters is that the return reloads
    // the tab.
    EXPECT_GT(countOf(kView), sent);
    const Value body = lastBodyOf(kView);
    EXPECT_EQ(body.get("page").toNumber(), 1);
    EXPECT_EQ(body.get("authorid").toNumber(), kStarter) << "a return is no opening: the starter stays";
    ASSERT_TRUE(answer(kView, page(kStarter, 1)));
    settle(1500);
    // The empty argument list comes last, so the loop ends on the thread screen, where the back
    // button below is tapped.
    if (args.empty()) break;
    trigger(*screen->writeBtn());
    settle();
  }
  trigger(*screen->backBtn());
  settle();
  // Two trips to the editor lie between the opening and this tap, and the opener's function must
  // still be the one that runs.
  EXPECT_EQ(backCalls, 1);
}

TEST_F(ThreadDetailScreenTest, LeavingAPagedThreadForgetsItsPostsWithoutANotice) {
  auto* screen = openFromList(8126);
  ASSERT_TRUE(answer(kView, page(kStarter, 1)));
  settle(1500);
  for (int p : {2, 3}) {
    pullUp(listOf(*screen));
    ASSERT_TRUE(answer(kView, page(50000 + p, 6 * (p - 1) + 1)));
    settle(1500);
  }
  // The visibility check below needs a tip instance to look at, so the tip is shown once first.
  BottomTip::show("");
  trigger(*screen->backBtn());
  settle(800);
  EXPECT_FALSE(BottomTip::instance()->visible()) << "no notice: " << tipText();
  auto& list = *pageOf(*screen)->list();
  // Two pulls had taken the list to page 3. Were the index not back at 1, the next thread would
  // not start from its first page.
  EXPECT_EQ(list.pageProperty()->pageIndex, 1);
  EXPECT_TRUE(!list.collection() || list.collection()->isEmpty());

  screen = openFromList(8129);
  const Value body = lastBodyOf(kView);
  EXPECT_EQ(body.get("tid").toNumber(), 8129);
  EXPECT_EQ(body.get("page").toNumber(), 1);
  // Only two posts come back this time, so rows left from the 18 of the first thread would show in
  // the length.
  ASSERT_TRUE(answer(kView, page(30702, 1, 2)));
  settle(1500);
  ASSERT_EQ(listOf(*screen).collection()->length(), 2);
  EXPECT_EQ(listOf(*screen).collection()->getItemAt(0).as<CommunityThemePostVO>()->authorid, 30702);
}

TEST_F(ThreadDetailScreenTest, TheSinglePostViewAsksForTheThreadAloneAndShowsItsFirstAuthor) {
  // No screen id leads to it: shown here under an id of the test's own.
  const std::string id = "SINGLE_POST_VIEW";
  // The navigator has to know the id before showScreen can lead to it.
  mainUI()->navigator()->addScreen(
      id, BaseScreenNavigatorItem(
              ScreenManager::getInstance().generateScreen(ScreenClass::of<DriverBBSDetailLZScreen>(), false)));
  // The view takes its thread from the record. The board starts at 5 so that the 111 read at the
  // end must come from the answer.
  record().tid = 8123;
  record().fid = 5;
  showScreen(id);
  auto* view = shown<DriverBBSDetailLZScreen>();
  ASSERT_NE(view, nullptr);
  const Value body = lastBodyOf(kView);
  EXPECT_EQ(body.get("tid").toNumber(), 8123);
  EXPECT_FALSE(body.has("page")) << "the thread alone, no paging";
  EXPECT_FALSE(body.has("authorid"));
  // The reply holds two authors, so the name 车友30588 below proves that the first one is taken.
  ASSERT_TRUE(answer(kView, threadReply({{30588, 1}, {30121, 2}}, 111, 0, "全景天窗异响")));
  EXPECT_EQ(view->topSprite()->titleText()->visibleText(), "全景天窗异响");
  EXPECT_EQ(view->middleSprite()->nameText()->visibleText(), "车友30588");
  EXPECT_EQ(view->middleSprite()->carText()->visibleText(), "爱车 :Kavlo S7");
  EXPECT_EQ(record().fid, 111);
}

TEST_F(ThreadDetailScreenTest, TheTabsInTheHeaderShowTheirWholeLabels) {
  // Declared before the screen opens, so that it is already in force while the tabs are built and
  // stays so until the test ends.
  testsupport::QtTextEngineInUse engine;  // labels are measured with the real font
  auto* screen = openFromList(8126);
  ASSERT_EQ(screen->buttons().size(), 2u);
  for (const auto& button : screen->buttons()) {
    SCOPED_TRACE(button->label());
    // Runs the pending layout now, so that the width and the renderer read next are up to date.
    button->validate();
    EXPECT_DOUBLE_EQ(button->width(), TabTopScreen::kTopTabWidth);
    ASSERT_NE(button->labelTextRenderer(), nullptr);
    // The text's own width is measured, because a button of fixed width keeps that width even when
    // its label is cut off.
    EXPECT_LE(button->labelTextRenderer()->measure().width, button->width());
  }
  EXPECT_EQ(screen->buttons()[0]->label(), "全部回复");
}

}  // namespace
}  // namespace app::testing

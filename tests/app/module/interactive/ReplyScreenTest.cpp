/*
 * Exercises the one editor screen that writes both new threads and replies, from the hand-off that
 * picks the kind to the way back out. A test opens the editor with a kind flag, a title, a board
 * id and a thread id, fills the fields, taps send and checks the body posted to one of two paths.
 * A refusal is the usual answer here, because it keeps the contents for another try, while a
 * success empties the text and calls the opener. Typed texts outlive a visit but a chosen picture
 * does not, so tests that open the editor repeatedly depend on what the round before left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "app/expand/FaceBtnPanel.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/ReplyScreenMediator.h"
#include "platform/display/Image.h"
#include "platform/runtime/Base64.h"

namespace app::testing {
namespace {

using Value = platform::runtime::Value;

// The kind flag given to openEditor decides which of these two paths a post takes; counts, bodies
// and answers are looked up by them.
constexpr const char* kNewThread = "community/newthread";
constexpr const char* kReply = "community/replythread";

class ReplyScreenTest : public EditorFixture {
 protected:
  // Only taps and settles. A post made here stays unanswered until the test answers it, and until
  // then further taps send nothing.
  void send(ReplyScreen& screen) {
    trigger(*screen.submitBtn());
    settle();
  }
  // A picture chosen in the album, as the device's picker hands it back.
  void pickFromAlbum(ReplyScreen& screen, const platform::runtime::Bytes& bytes) {
    // The tap comes first, since it opens the pick that choose() then completes. A failed ASSERT
    // in this helper leaves only the helper, so the calling test would run on and fail at its own
    // checks.
    trigger(*screen.photoBtn());
    ASSERT_TRUE(rt->imagePicker.choose({platform::display::Bitmap(40, 30, 0xFF3366CCu), bytes}));
    settle();
  }
  // Counts whatever the layer holds, which works as a preview count only while nothing else is put
  // into that layer.
  static int previews(const ReplyScreen& screen) { return screen.imgLayer()->numChildren(); }
};

TEST_F(ReplyScreenTest, EachOpenerGetsItsKindOfPostWithTheFieldsOfTheHandOff) {
  // From a board's thread list: a new thread of that board, the text as typed.
  auto* editor = openEditor(false, "新手上路(共12帖)", 11, 0);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->topHeader()->title(), "新手上路(共12帖)");
  EXPECT_TRUE(editor->mainThreadInput()->visible());
  // The text box starts at a different height for each kind: a thread shows the subject field, a
  // reply hides it.
  EXPECT_EQ(editor->replyTxtara()->y(), ReplyScreen::kTextTopOfThread + ReplyScreen::kBoxPadding);
  editor->mainThreadInput()->setText("第一次保养");
  editor->replyTxtara()->setText("  请问去哪家店？[疑问]\n");
  send(*editor);
  const Value thread = lastBodyOf(kNewThread);
  EXPECT_EQ(thread.get("fid").toNumber(), 11);
  // The hand-off gave thread id 0, and a new thread leaves the key out instead of sending 0.
  EXPECT_FALSE(thread.has("tid"));
  EXPECT_EQ(thread.get("subject").toString(), "第一次保养");
  EXPECT_EQ(thread.get("message").toString(), "  请问去哪家店？[疑问]\n");
  // Without a picture the field is null, not an empty text.
  EXPECT_TRUE(thread.get("picbit").isNull());
  EXPECT_EQ(thread.get("clientip").toString(), ReplyScreenMediator::kClientIp);
  // The way back belongs to the hand-off between screens and must not end up in the request.
  EXPECT_FALSE(thread.has("back"));
  ASSERT_TRUE(answer(kNewThread, R"({"error":{"msg":"稍后再试"}})"));
  leaveForNews();

  // From a thread detail: a reply, the subject the title up to its first "(" (or all of it).
  struct Case {
    const char* title;
    const char* subject;
  };
  // The cut is at the first "(" and drops everything behind it, so "S7四驱(雪地)实测" gives "S7四驱"
  // without the words after the closing bracket.
  for (const Case& c : {Case{"新手上路(共12帖)", "新手上路"}, Case{"S7四驱(雪地)实测", "S7四驱"},
                        Case{"没有括号的标题", "没有括号的标题"}}) {
    SCOPED_TRACE(c.title);
    editor = openEditor(true, c.title, 11, 8122);
    EXPECT_FALSE(editor->mainThreadInput()->visible());
    EXPECT_EQ(editor->replyTxtara()->y(), ReplyScreen::kTextTopOfReply + ReplyScreen::kBoxPadding);
    editor->mainThreadInput()->setText("");  // a reply asks no subject
    editor->replyTxtara()->setText("同问");
    send(*editor);
    const Value reply = lastBodyOf(kReply);
    EXPECT_EQ(reply.get("tid").toNumber(), 8122);
    EXPECT_EQ(reply.get("fid").toNumber(), 11);
    EXPECT_EQ(reply.get("subject").toString(), c.subject);
    EXPECT_EQ(reply.get("message").toString(), "同问");
    ASSERT_TRUE(answer(kReply, R"({"error":{"msg":"稍后再试"}})"));
    leaveForNews();
  }
  // And back to the list's kind.
  editor = openEditor(false, "新手上路(共12帖)", 11, 8122);
  EXPECT_TRUE(editor->mainThreadInput()->visible());
  editor->mainThreadInput()->setText("第二帖");
  // Only the subject was typed for this post: the text box still holds the last reply's text,
  // which its refusal and the leaving both kept.
  send(*editor);
  // This time the hand-off did carry thread id 8122, so it is the kind flag and not the id that
  // keeps "tid" out.
  EXPECT_FALSE(lastBodyOf(kNewThread).has("tid"));
}

TEST_F(ReplyScreenTest, AnEmptyTextOrSubjectIsToldAndSendsNothingWhileBlanksCountAsWritten) {
  struct Case {
    bool isReply;
    const char* subject;
    const char* text;
    const char* tip;  // empty: the post is sent
  };
  // The text is checked before the subject, so a thread with both empty gets the tip about the
  // text. A reply skips the subject check, and a single blank passes both.
  for (const Case& c : {Case{false, "", "", "请输入内容"}, Case{false, "标题", "", "请输入内容"},
                        Case{false, "", "内容", "请输入主题"}, Case{true, "", "", "请输入内容"},
                        Case{true, "", "内容", ""}, Case{false, " ", " ", ""}}) {
    SCOPED_TRACE(std::string(c.subject) + "|" + c.text + "|" + (c.isReply ? "reply" : "thread"));
    auto* editor = openEditor(c.isReply, "新手上路(共12帖)", 11, 8122);
    editor->mainThreadInput()->setText(c.subject);
    editor->replyTxtara()->setText(c.text);
    // Clears the tip of the round before, which would otherwise be read as this round's.
    hideNotice();
    // Requests add up over the rounds, so each round compares with the count before its own tap:
    // one more when no tip is expected, the same otherwise.
    const int before = countOf(kNewThread) + countOf(kReply);
    send(*editor);
    EXPECT_EQ(notice(), c.tip);
    EXPECT_EQ(countOf(kNewThread) + countOf(kReply), before + (std::string(c.tip).empty() ? 1 : 0));
    // The result is left unchecked on purpose: in the rounds that end with a tip nothing was sent,
    // so there is no request to answer.
    answer(c.isReply ? kReply : kNewThread, R"({"error":{"msg":"稍后再试"}})");
    leaveForNews();
  }
}

TEST_F(ReplyScreenTest, ASuccessfulPostEmptiesTheEditorReturnsToTheOpenerAndShowsTheServersText) {
  int calls = 0;
  std::vector<Value> args;
  // The opener stands for the screen that opened the editor; it counts its calls and collects the
  // arguments it gets.
  auto* editor = openEditor(true, "S7车主交流", 11, 8122, opener(calls, args));
  editor->replyTxtara()->setText("回复一号帖");
  send(*editor);
  ASSERT_TRUE(answer(kReply, R"({"return":"回复成功，获得1个K币"})"));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(args.empty()) << "the command calls the opener without its flag";
  EXPECT_EQ(notice(), "回复成功，获得1个K币");
  EXPECT_EQ(editor->replyTxtara()->text(), "");
  leaveForNews();

  // The next thread's reply starts empty: nothing typed for the first one goes to the second.
  editor = openEditor(true, "S7车主交流", 11, 8200, opener(calls, args));
  EXPECT_EQ(editor->replyTxtara()->text(), "");
  send(*editor);
  // Still the one request of the first reply: the emptied text stopped this tap before anything
  // was sent.
  EXPECT_EQ(countOf(kReply), 1);
  EXPECT_EQ(notice(), "请输入内容");

  // A refusal keeps the text (and the opener is not called) for another try.
  editor->replyTxtara()->setText("第二条");
  send(*editor);
  ASSERT_TRUE(answer(kReply, R"({"error":{"msg":"内容含有敏感词"}})"));
  // Still 1 from the first, successful reply; the refusal added no call.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(editor->replyTxtara()->text(), "第二条");
  EXPECT_EQ(shownId(), ScreenName::BBS_REPLY_SCREEN);
}

// Three taps before the answer make one request. The refusal then frees the button, so the fourth
// tap brings the count to 2.
TEST_F(ReplyScreenTest, TheSendButtonTakesOneTapWhileItsPostIsOnItsWay) {
  auto* editor = openEditor(false, "新手上路(共12帖)", 11, 0);
  editor->mainThreadInput()->setText("标题");
  editor->replyTxtara()->setText("内容");
  send(*editor);
  send(*editor);
  send(*editor);
  EXPECT_EQ(countOf(kNewThread), 1);
  ASSERT_TRUE(answer(kNewThread, R"({"error":{"msg":"网络繁忙"}})"));
  // Once the answer came, a tap sends again.
  send(*editor);
  EXPECT_EQ(countOf(kNewThread), 2);
}

TEST_F(ReplyScreenTest, TheChosenPictureTravelsAsBase64OfItsBytesAndStaysWithItsVisitOnly) {
  // The zero bytes and the values above 0x7F are there because handling the data as text would cut
  // or change them.
  const platform::runtime::Bytes bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0xFF, 0xD9};
  auto* editor = openEditor(false, "新手上路(共12帖)", 11, 0);
  pickFromAlbum(*editor, {0x89, 'P', 'N', 'G'});
  pickFromAlbum(*editor, bytes);  // the last picture of a visit is the one attached
  // Two pictures were picked and one preview is left: a new pick replaces the old one instead of
  // adding to it.
  ASSERT_EQ(previews(*editor), 1);
  const auto& preview = *editor->imgLayer()->getChildAt(0);
  // The picked bitmap is 40 by 30, while the preview is a square of fixed size whatever the
  // picture measures.
  EXPECT_DOUBLE_EQ(preview.width(), ReplyScreen::kPreviewSize);
  EXPECT_DOUBLE_EQ(preview.height(), ReplyScreen::kPreviewSize);

  editor->mainThreadInput()->setText("晒车");
  editor->replyTxtara()->setText("新车到手");
  send(*editor);
  EXPECT_EQ(lastBodyOf(kNewThread).get("picbit").toString(), platform::runtime::Base64::encode(bytes));
  ASSERT_TRUE(answer(kNewThread, R"({"error":{"msg":"图片太大"}})"));
  // The refusal leaves the picture attached.
  send(*editor);
  EXPECT_EQ(lastBodyOf(kNewThread).get("picbit").toString(), platform::runtime::Base64::encode(bytes));
  ASSERT_TRUE(answer(kNewThread, R"({"error":{"msg":"图片太大"}})"));

  // A cancelled pick keeps it too; leaving drops it.
  trigger(*editor->photoBtn());
  rt->imagePicker.cancel();
  settle();
  EXPECT_EQ(previews(*editor), 1);
  leaveForNews();
  editor = openEditor(false, "新手上路(共12帖)", 11, 0);
  EXPECT_EQ(previews(*editor), 0);
  EXPECT_EQ(editor->replyTxtara()->text(), "新车到手") << "the texts stay between visits";
  // Subject and text are still filled from the last visit, so this post passes the empty checks
  // without typing and shows that only the picture is gone.
  send(*editor);
  EXPECT_TRUE(lastBodyOf(kNewThread).get("picbit").isNull());
}

TEST_F(ReplyScreenTest, TheEmoticonPanelAppendsCodesAndMakesButtonsOnlyForTheCodesThereAre) {
  auto* editor = openEditor(true, "S7车主交流", 11, 8122);
  editor->replyTxtara()->setText("好帖");
  // Before the static tables: a panel without emoticons, and no crash.
  store().setKStaticVO(nullptr);
  trigger(*editor->faceBtn());
  settle();
  const auto panel = editor->faceBtnPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->visible());
  EXPECT_TRUE(panel->faceButtons().empty());
  EXPECT_DOUBLE_EQ(panel->y(), 1136 - FaceBtnPanel::HEIGHT);
  // The same button closes the panel when it is open.
  trigger(*editor->faceBtn());
  EXPECT_FALSE(panel->visible());

  // Three codes of which the second has none: two buttons, in the cells of their pictures.
  setSmileys({"[微笑]", "", "[赞]"});
  trigger(*editor->faceBtn());
  settle();
  EXPECT_EQ(editor->faceBtnPanel(), panel) << "one panel for the screen's life";
  ASSERT_EQ(panel->faceButtons().size(), 2u);
  EXPECT_EQ(panel->faceButtons()[0]->name(), "[微笑]");
  EXPECT_EQ(panel->faceButtons()[1]->name(), "[赞]");
  const double cell = 640.0 / FaceBtnPanel::kColumns;
  // The empty second code keeps its cell, so the second button stands in the third column. With
  // five columns a cell is 640 / 5 = 128 wide, so that column starts at 256, and the button is
  // centred in it.
  EXPECT_DOUBLE_EQ(panel->faceButtons()[1]->x(), 2 * cell + (cell - FaceBtnPanel::kButtonSize) / 2);
  EXPECT_DOUBLE_EQ(panel->faceButtons()[1]->y(), FaceBtnPanel::kRowsTop + (FaceBtnPanel::kCellHeight - FaceBtnPanel::kButtonSize) / 2);

  // The order 1, 0, 1 shows that each tap appends at the end and that a code can be added more
  // than once.
  for (int i : {1, 0, 1}) trigger(*panel->faceButtons()[size_t(i)]);
  EXPECT_EQ(editor->replyTxtara()->text(), "好帖[赞][微笑][赞]");
  EXPECT_TRUE(panel->visible()) << "the panel stays open for more";
  trigger(*panel->closeButton());
  EXPECT_FALSE(panel->visible());

  // A full table gives the twenty buttons in four rows of five.
  std::vector<std::string> codes;
  // Four codes more than the panel has room for; the surplus gets no buttons.
  for (int i = 1; i <= 24; ++i) codes.push_back("[表情" + std::to_string(i) + "]");
  setSmileys(codes);
  trigger(*editor->faceBtn());
  settle();
  ASSERT_EQ(panel->faceButtons().size(), 20u);
  // The last button has index 19, which is row 19 / 5 = 3 counted from 0, hence three cell heights
  // below the first row.
  EXPECT_DOUBLE_EQ(panel->faceButtons()[19]->y(),
                   FaceBtnPanel::kRowsTop + 3 * FaceBtnPanel::kCellHeight + (FaceBtnPanel::kCellHeight - FaceBtnPanel::kButtonSize) / 2);
}

TEST_F(ReplyScreenTest, LeavingCallsTheOpenerWithItsFlagOrShowsTheHandOffScreen) {
  int calls = 0;
  std::vector<Value> args;
  auto* editor = openEditor(true, "S7车主交流", 11, 8122, opener(calls, args));
  trigger(*editor->backBtn());
  settle();
  EXPECT_EQ(calls, 1);
  // Leaving by the back button hands the opener one argument, true, whereas a successful post
  // calls it with none.
  ASSERT_EQ(args.size(), 1u);
  EXPECT_TRUE(args[0].toBoolean());

  leaveForNews();
  // The next opening passes no opener, so the screen named here is where leaving must lead.
  record().screenID = std::string(ScreenName::INTERACTIVE_SCREEN);
  openEditor(false, "S7车主交流", 11, 0);
  pressBackKey();
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
}

}  // namespace
}  // namespace app::testing

/*
 * Tests the activities listing, its rows and the sign-up form by answering requests and reading
 * what the screens show or send. A test opens the tab and answers the index request, and tapJoin
 * turns a row that is not yet joined into the form for that activity. Submitting sends the apply
 * request, whose success closes the form and asks for the list again, while a refusal leaves it
 * open. Earlier requests stay in what sentOf returns, so counts are cumulative and are noted
 * before a step where a test needs the difference.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ActivitiesFixture.h"
#include "app/core/Data.h"
#include "app/core/ScreenClass.h"
#include "app/core/ScreenManager.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/expand/TopHeader.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/module/interactive/ActiveListScreen.h"
#include "app/module/interactive/ActiveSortScreen.h"
#include "app/module/interactive/AddActivityScreenMediator.h"
#include "app/module/interactive/HotClassListItemRenderer.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/LoginPanel.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/MyLabel.h"
#include "app/net/RequestManager.h"
#include "platform/controls/Label.h"

namespace app::testing {
namespace {

class DriverActivitiesTest : public ActivitiesFixture {
 protected:
  // The titles the form's rows show, top to bottom.
  static std::vector<std::string> rowTitles(AddActivityScreen& form) {
    // Titles are read from the rows themselves, so the message row at the bottom is listed along
    // with the activity's own fields.
    std::vector<std::string> out;
    for (const auto& row : form.form()->rows()) out.push_back(row->tabContentSprite()->vo().title().toString());
    return out;
  }
  int indexRequests() const { return int(sentOf(kIndex).size()); }
};

TEST_F(DriverActivitiesTest, TheActivitiesTabListsTheLatestActivitiesEachTimeItShows) {
  ASSERT_NE(openActivitiesTab(), nullptr);
  const auto sent = sentOf(kIndex);
  ASSERT_EQ(sent.size(), 1u);
  const auto keys = sent[0].keys();
  // These four keys are the whole body: the tab sends no atype, page or num, unlike the category
  // page, which asks for one page of one type.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), (std::set<std::string>{"mod", "act", "uid", "passkey"}));
  ASSERT_TRUE(answer(kIndex, listing(activities())));
  auto rows = rowsOf(*latestPage()->list());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->activity()->subject.value_or(""), "千岛湖两日游");
  // Every row is laid out, one under the other, however tall each is.
  EXPECT_EQ(rows[1]->y(), rows[0]->y() + rows[0]->height());
  EXPECT_EQ(rows[2]->y(), rows[1]->y() + rows[1]->height());

  // An empty reply, or one without activities, empties the list without the empty label or a notice.
  for (const char* reply : {R"({"array":[]})", R"({})"}) {
    SCOPED_TRACE(reply);
    // Leaving for another screen and coming back makes the tab ask again; without that there would
    // be no request to answer.
    showScreen(ScreenName::MY_SCREEN);
    openActivitiesTab();
    ASSERT_TRUE(answer(kIndex, reply));
    EXPECT_EQ(latestPage()->list()->dataProvider(), nullptr);
    // The label may not exist at all, which passes as well as a hidden one.
    const auto& noRecord = latestPage()->list()->noRecordLabel();
    EXPECT_TRUE(!noRecord || !noRecord->visible());
    EXPECT_EQ(notice(), "");
  }
  // A failed request keeps what the list showed.
  showScreen(ScreenName::MY_SCREEN);
  openActivitiesTab();
  ASSERT_TRUE(answer(kIndex, listing(activities())));
  showScreen(ScreenName::MY_SCREEN);
  openActivitiesTab();
  ASSERT_TRUE(answer(kIndex, R"({"error":{"Msg":"服务器繁忙"}})"));
  EXPECT_EQ(rowsOf(*latestPage()->list()).size(), 3u);
  // One opening at the start, two in the loop and two around the failure make five requests.
  EXPECT_EQ(indexRequests(), 5);
}

TEST_F(DriverActivitiesTest, ARowShowsItsDateTypeAndCountAndGrowsWithATallDescription) {
  openWithActivities();
  auto drive = rowOf(301);
  auto contest = rowOf(304);
  auto joined = rowOf(303);
  ASSERT_TRUE(drive && contest && joined);
  EXPECT_EQ(drive->dateLabel()->text(), "2014-08-16");
  EXPECT_EQ(drive->typeLabel()->fullText(), "自驾游");
  EXPECT_EQ(drive->joinButton()->label(), "参加：18");
  EXPECT_EQ(joined->joinButton()->label(), "已参加：25");
  EXPECT_EQ(drive->loadUrl(), "attachment/activity/qiandaohu.jpg");

  EXPECT_EQ(drive->height(), DriverActiveListItemRenderer::kRowHeight);
  // The short description of 301 leaves its row at the fixed height. The one of 304 is above
  // kTallDescription, and there the height becomes kTallRowExtra plus the description, so the row
  // grows with its text.
  const double description = contest->messageLabel()->height();
  ASSERT_GT(description, DriverActiveListItemRenderer::kTallDescription);
  EXPECT_EQ(contest->height(), DriverActiveListItemRenderer::kTallRowExtra + description);
  // The button sits under the description, inside the row, at its right edge.
  const auto& button = *contest->joinButton();
  EXPECT_EQ(button.y(), contest->messageLabel()->y() + description + DriverActiveListItemRenderer::kButtonGap);
  EXPECT_LE(button.y() + button.height(), contest->height());
  // The button's position, its width and the margin together have to end exactly at the viewport's
  // width.
  EXPECT_EQ(button.x() + button.width() + DriverActiveListItemRenderer::kMargin, Data::getInstance().screenData.viewPort().width);
}

TEST_F(DriverActivitiesTest, ServerTextsGoThroughTheSafeSubsetAndLoadNothing) {
  openActivitiesTab();
  // The subject carries a script, the message an image and a link. The words inside bold and link
  // tags stay visible, while the script's content is dropped along with its tag.
  Value hostile = activities();
  hostile.at(0).set("subject", "<b>千岛湖</b><script>alert(1)</script>两日游");
  hostile.at(0).set("message", "报名<b>限额30车</b><img src=\"http://evil.example/x.png\"><a href=\"http://evil.example\">详情</a>");
  ASSERT_TRUE(answer(kIndex, listing(hostile)));
  auto row = rowOf(301);
  ASSERT_NE(row, nullptr);
  const std::string message = row->messageLabel()->visibleText();
  EXPECT_EQ(message, "报名限额30车详情");
  const std::string subject = row->subjectLabel()->visibleText();
  EXPECT_EQ(subject.find("alert"), std::string::npos);
  EXPECT_NE(subject.find("千岛湖两日游"), std::string::npos);
  // Three seconds give an image load time to start, so that the scan of the request log would find
  // it.
  settle(3000);
  for (const auto& sent : rt->http.requests()) EXPECT_EQ(sent.request.url.find("evil"), std::string::npos);
}

TEST_F(DriverActivitiesTest, TheJoinButtonOpensTheFormForItsActivityOnlyWhenNotJoined) {
  openWithActivities();
  EXPECT_EQ(tapJoin(303), nullptr) << "a joined activity opens nothing";

  auto* form = tapJoin(301);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->tid, 301);
  // There are four rows but three entries in updatArr: the message has its own field, stateText,
  // and is not one of the activity's fields.
  EXPECT_EQ(rowTitles(*form), (std::vector<std::string>{"姓名", "手机号码", "同行人数", "留言"}));
  ASSERT_EQ(form->updatArr.size(), 3u);
  EXPECT_EQ(form->updatArr[1].key, "mobile");
  EXPECT_EQ(form->_okbtn->label(), "参加活动");
  EXPECT_EQ(form->height(), form->form()->height() + AddActivityScreen::kExtraHeight);
  fill(*form, {"张伟", "13800000000", "2"}, "带孩子");

  // Closing sends nothing; the next opening is the other activity's, empty.
  backKey();
  EXPECT_FALSE(formUp());
  // Activity 304 has no fields of its own, so its form is the message row alone, and the text
  // typed for 301 must not show up in it.
  form = tapJoin(304);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->tid, 304);
  EXPECT_EQ(rowTitles(*form), std::vector<std::string>{"留言"});
  EXPECT_TRUE(form->updatArr.empty());
  EXPECT_EQ(form->stateText->text(), "");
  EXPECT_TRUE(sentOf(kApply).empty());
}

TEST_F(DriverActivitiesTest, TheFormSendsOnlyWhenEveryFieldHoldsText) {
  struct Case {
    const char* name;
    std::vector<std::string> values;
    std::string message;
    bool sent;
  };
  // A field holding an empty string blocks the send, while spaces count as text. The message plays
  // no part in this: it can't make up for an empty field, and it may itself be empty.
  const std::vector<Case> cases{
      {"one field empty", {"张伟", "", "2"}, "留言", false},
      {"all fields empty", {"", "", ""}, "", false},
      {"blanks are an answer", {" ", "13800000000 ", "  "}, "", true},
      {"filled, without a message", {"张伟", "13800000000", "2"}, "", true},
  };
  openWithActivities();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The notice of the previous case must be gone first, or it could pass for the one this case
    // expects.
    settle(BottomTip::kStaySeconds * 1000 + 1000);
    // Unsent and refused forms stay open, so the form is reused and refilled; tapJoin is needed
    // when none is up, as in the first case.
    auto* form = formUp() ? AddActivityScreen::instance().get() : tapJoin(301);
    ASSERT_NE(form, nullptr);
    fill(*form, c.values, c.message);
    const auto before = sentOf(kApply).size();
    tapOn(*form->_okbtn);
    if (!c.sent) {
      EXPECT_EQ(sentOf(kApply).size(), before);
      EXPECT_EQ(notice(), AddActivityScreenMediator::kEmptyNotice);
      EXPECT_TRUE(formUp());
      // What was typed stays.
      for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(form->updatArr[i].value->text(), c.values[i]);
      EXPECT_EQ(form->stateText->text(), c.message);
      continue;
    }
    const auto sent = sentOf(kApply);
    ASSERT_EQ(sent.size(), before + 1);
    const Value& body = sent.back();
    const auto keys = body.keys();
    // `back` stays on the device.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
              (std::set<std::string>{"tid", "message", "userfield", "mod", "act", "uid", "passkey"}));
    EXPECT_EQ(body.get("tid").toNumber(), 301);
    EXPECT_EQ(body.get("message").toString(), c.message);
    const Value fields = body.get("userfield");
    ASSERT_EQ(fields.length(), 3u);
    // The ids follow the order of the form's fields. In the third case values[1] is "13800000000
    // ", which is expected under mobile with its trailing space.
    const char* ids[] = {"realname", "mobile", "people"};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(fields.at(i).get("userfield").toString(), ids[i]);
      EXPECT_EQ(fields.at(i).get("value").toString(), c.values[i]) << "sent as typed";
    }
    // An answer is needed to end the pending send, and an error keeps the form open for the next
    // case.
    ASSERT_TRUE(answer(kApply, R"({"error":{"msg":"请稍后再试"}})"));
  }

  // An activity without fields sends the message alone and an empty list.
  backKey();
  auto* form = tapJoin(304);
  ASSERT_NE(form, nullptr);
  // With no fields there is none to be empty, so an untouched form may be sent.
  tapOn(*form->_okbtn);
  ASSERT_FALSE(sentOf(kApply).empty());
  EXPECT_EQ(sentOf(kApply).back().get("tid").toNumber(), 304);
  EXPECT_TRUE(sentOf(kApply).back().get("userfield").isArray());
  EXPECT_EQ(sentOf(kApply).back().get("userfield").length(), 0u);
}

TEST_F(DriverActivitiesTest, TapsWhileTheSignUpIsOnItsWayAreIgnoredUntilItsReplyComes) {
  openWithActivities();
  auto* form = tapJoin(301);
  ASSERT_NE(form, nullptr);
  fill(*form, {"张伟", "13800000000", "2"});
  tapOn(*form->_okbtn);
  // Again at once, and again after the busy overlay gave up waiting and lets taps through.
  form->_okbtn->dispatchEventWith(platform::display::Event::TRIGGERED);
  // Waiting past TIME_OUT_CLEAR brings no reply, so the sign-up is still pending at the next tap.
  // The single request shows that repeats are held back until the reply, not just until the
  // overlay goes.
  settle(RequestManager::TIME_OUT_CLEAR + 1000);
  tapOn(*form->_okbtn);
  EXPECT_EQ(sentOf(kApply).size(), 1u);

  // The refusal ends the wait: the form stays with what was typed and may send again.
  ASSERT_TRUE(answer(kApply, R"({"error":{"msg":"您已经报名过该活动"}})"));
  EXPECT_EQ(notice(), "您已经报名过该活动");
  EXPECT_TRUE(formUp());
  EXPECT_EQ(form->updatArr[0].value->text(), "张伟");
  tapOn(*form->_okbtn);
  EXPECT_EQ(sentOf(kApply).size(), 2u);
}

TEST_F(DriverActivitiesTest, ASignUpTakenClosesTheFormAndAsksForTheListAgain) {
  openWithActivities();
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  auto* form = tapJoin(301);
  ASSERT_NE(form, nullptr);
  fill(*form, {"张伟", "13800000000", "2"});
  tapOn(*form->_okbtn);
  // Set away from 3, so that the 3 found after the reply must have been written by the success.
  record.backIndex = 0;
  const int before = indexRequests();
  ASSERT_TRUE(answer(kApply, R"({"return":"报名成功"})"));
  EXPECT_EQ(notice(), "参加成功");
  EXPECT_FALSE(formUp());
  EXPECT_EQ(record.backIndex, 3);
  EXPECT_NE(latestPage(), nullptr) << "still the activities tab";
  // The list is asked again, as the page asked it, and the row shows the sign-up.
  ASSERT_EQ(indexRequests(), before + 1);
  // The next listing has 301 joined and its count raised from 18 to 19; the new label and the tap
  // that opens nothing both come from this reply.
  Value joined = activities();
  joined.at(0).set("isapply", 1);
  joined.at(0).set("applynumber", 19);
  ASSERT_TRUE(answer(kIndex, listing(joined)));
  ASSERT_NE(rowOf(301), nullptr);
  EXPECT_EQ(rowOf(301)->joinButton()->label(), "已参加：19");
  EXPECT_EQ(tapJoin(301), nullptr) << "no second sign-up";

  // A reply that holds no `return` leaves the form open.
  form = tapJoin(304);
  ASSERT_NE(form, nullptr);
  tapOn(*form->_okbtn);
  ASSERT_TRUE(answer(kApply, R"({})"));
  EXPECT_TRUE(formUp());
}

TEST_F(DriverActivitiesTest, ALateReplyClosesOnlyTheOpeningThatSentIt) {
  openWithActivities();
  auto* form = tapJoin(301);
  ASSERT_NE(form, nullptr);
  fill(*form, {"张伟", "13800000000", "2"});
  tapOn(*form->_okbtn);
  // The busy overlay gives up waiting; the member closes the form and opens another.
  settle(RequestManager::TIME_OUT_CLEAR + 1000);
  backKey();
  form = tapJoin(304);
  ASSERT_NE(form, nullptr);
  form->stateText->setText("期待");
  // This answers the sign-up for 301 while the form is open for 304. Closing on any success would
  // throw away the text typed for 304, so the reply has to be matched to the opening that sent it.
  ASSERT_TRUE(answer(kApply, R"({"return":"报名成功"})"));
  EXPECT_TRUE(formUp());
  EXPECT_EQ(form->tid, 304);
  EXPECT_EQ(form->stateText->text(), "期待");
}

TEST_F(DriverActivitiesTest, ASignUpThatNeedsALoginIsSentOnceMoreAfterIt) {
  openWithActivities();
  auto* form = tapJoin(301);
  ASSERT_NE(form, nullptr);
  fill(*form, {"张伟", "13800000000", "2"});
  tapOn(*form->_okbtn);
  // The session ran out: the login panel takes the form's place.
  ASSERT_TRUE(answer(kApply, R"({"error":{"Msg":"请先登录车友会账号","debug":"needlogin"}})"));
  EXPECT_FALSE(formUp());
  EXPECT_TRUE(isOpen(LoginPanel::instance().get()));
  // A login succeeds and sends the sign-up again, as it was.
  LoginPanel::hid();
  settle(300);
  logIn("42", "k10", "老司机");
  // The login brought a new passkey, k10, and the repeated sign-up has to carry it, while its
  // fields must match those of the first body exactly.
  GeneralModelLocator::getInstance().repeatReqeustAction();
  settle();
  const auto sent = sentOf(kApply);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].get("passkey").toString(), "k10");
  EXPECT_EQ(sent[1].get("userfield").stringify(), sent[0].get("userfield").stringify());
  // The repeat has to end like a direct sign-up, with the notice and one more index request,
  // although the login already took its form away.
  const int before = indexRequests();
  ASSERT_TRUE(answer(kApply, R"({"return":"报名成功"})"));
  EXPECT_EQ(notice(), "参加成功");
  EXPECT_FALSE(formUp());
  EXPECT_EQ(indexRequests(), before + 1);
}

// No screen leads to the categories page; here it is given an id in the main navigator to reach it.
TEST_F(DriverActivitiesTest, ACategoryOpensItsOwnPagedActivitiesAndBackReturnsToTheRecordsScreen) {
  mainUI()->navigator()->addScreen(
      std::string(ScreenName::DRIVER_ACTIVITY_SORT_SCREEN),
      BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(ScreenClass::of<ActiveSortScreen>(), false)));
  showScreen(ScreenName::DRIVER_ACTIVITY_SORT_SCREEN);
  auto* sort = dynamic_cast<ActiveSortScreen*>(mainUI()->navigator()->activeScreen().get());
  ASSERT_NE(sort, nullptr);
  ASSERT_EQ(sentOf("activity/cate").size(), 1u);
  ASSERT_TRUE(answer("activity/cate", listing(Value::array({Value::object({{"tid", 1}, {"name", "自驾游"}}),
                                                            Value::object({{"tid", 5}, {"name", "试驾体验"}})}))));
  ASSERT_EQ(sort->list()->dataProvider()->length(), 2);

  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  // A leftover value, so the 0 expected below shows that choosing a category resets it.
  record.backIndex2 = 4;
  // Index 1 is the category with tid 5, which goes out as atype in the index request; its name
  // becomes the record's title and the page's header.
  sort->list()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(record.screenID, ScreenName::INTERACTIVE_SCREEN);
  EXPECT_EQ(record.title, "试驾体验");
  EXPECT_EQ(record.fid, 0);
  EXPECT_EQ(record.backIndex, 3);
  EXPECT_EQ(record.backIndex1, 1);
  EXPECT_EQ(record.backIndex2, 0);
  ASSERT_EQ(shownId(), ScreenName::DRIVER_ACTIVITY_LIST_SCREEN);
  auto* one = dynamic_cast<ActiveListScreen*>(mainUI()->navigator()->activeScreen().get());
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->topHeader()->title(), "试驾体验");
  const auto sent = sentOf(kIndex);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("atype").toNumber(), 5);
  // Pages count from 1, and num asks for 20 activities.
  EXPECT_EQ(sent[0].get("page").toNumber(), 1);
  EXPECT_EQ(sent[0].get("num").toNumber(), 20);
  ASSERT_TRUE(answer(kIndex, listing(activities())));
  settle();
  EXPECT_EQ(rowsOf(*one->list()).size(), 3u);

  // Back leads to the screen named in record.screenID, and the backIndex of 3 written above
  // belongs to its activities tab.
  one->backButton()->dispatchEventWith(platform::display::Event::TRIGGERED);
  settle();
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
  EXPECT_NE(latestPage(), nullptr) << "the record's activities tab";
}

}  // namespace
}  // namespace app::testing

/*
 * Tests the lists around a group: the hot groups, the members page and the member's own groups.
 * The first two are driven through their screens, where a show sends the request and the canned
 * reply fills the rows. The last is driven by a dispatched event and read back from the store,
 * with no screen involved. The replies differ in shape: hot groups come as a list under "array",
 * members as two lists inside an object under "array", and the member's own groups under "date".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GroupsFixture.h"
#include "app/core/MainConfigManager.h"
#include "app/core/mainconfig/MyConfig.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/MyLabel.h"
#include "app/model/RoleVO.h"
#include "app/model/interactive/DriverGroupVO.h"
#include "app/module/interactive/DriverGroupHotScreen.h"
#include "app/module/interactive/DriverGroupListItemRenderer.h"
#include "app/module/interactive/DriverGroupMemberListItemRenderer.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Utf16.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"

namespace app::testing {
namespace {

class DriverGroupPagesTest : public GroupsFixture {
 protected:
  void SetUp() override {
    GroupsFixture::SetUp();
    // Registers the real hot-groups screen, which the base fixtures do not add. It comes after the
    // base SetUp, which starts the app whose navigator is used here.
    mainUI()->navigator()->addScreen(
        std::string(ScreenName::DRIVER_GROUP_HOT_SCREEN),
        BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(ScreenClass::of<DriverGroupHotScreen>(), false)));
  }
  // The picture's address is built from the fid, so 501 gives attachment/group/501.jpg and a row
  // can be checked against its own group.
  static Value group(int fid, const std::string& name, const std::string& description = "上海地区S7车主的大本营") {
    return Value::object({{"fid", fid}, {"name", name}, {"description", description},
                          {"icon", "attachment/group/" + std::to_string(fid) + ".jpg"}, {"membernum", 86}});
  }
  // Names are the prefix plus an index from 0, so 44 people end at 43. The uids start at 31000 in
  // each call, so administrators and members share some of them and have to be told apart by name.
  static Value people(const std::string& prefix, int count) {
    auto out = Value::array();
    for (int i = 0; i < count; ++i)
      out.push(Value::object({{"uid", 31000 + i}, {"username", prefix + std::to_string(i)}, {"userimg", "attachment/avatar/m01.jpg"}}));
    return out;
  }
  static std::vector<std::string> names(BaseList& list) {
    std::vector<std::string> out;
    // A list that has no collection yet gives an empty result, and a group without a name gives an
    // empty text in its place.
    for (int i = 0; list.collection() && i < list.collection()->length(); ++i)
      out.push_back(list.collection()->getItemAt(i).as<DriverGroupVO>()->name.value_or(""));
    return out;
  }
};

TEST_F(DriverGroupPagesTest, HotGroupsKeepTheirRowsOnAnEmptyReplyAndATapOpensTheGroupOnItsCard) {
  showScreen(ScreenName::DRIVER_GROUP_HOT_SCREEN);
  auto* hot = shown<DriverGroupHotScreen>();
  ASSERT_NE(hot, nullptr);
  // The show alone sends the request; no tap or event is needed.
  ASSERT_EQ(countOf("community/hotgroup"), 1);
  ASSERT_TRUE(answer("community/hotgroup",
                     Value::object({{"array", Value::array({group(501, "上海S7车友圈", "每月<b>聚会</b><img src=\"x.png\">"),
                                                            group(502, "成都自驾圈")})}})
                         .stringify()));
  EXPECT_EQ(names(*hot->list()), (std::vector<std::string>{"上海S7车友圈", "成都自驾圈"}));
  EXPECT_EQ(hot->list()->height(), hot->bbsHeight());

  // The row: name, the description through the safe subset, the member count and the picture's address.
  settle(500);
  // The row is found by its group's fid, so the test does not depend on the order of the
  // renderers, and those not bound to a group are skipped.
  std::shared_ptr<DriverGroupListItemRenderer> row;
  for (const auto& r : hot->list()->itemRenderers())
    if (auto g = std::dynamic_pointer_cast<DriverGroupListItemRenderer>(r); g && g->group() && g->group()->fid == 501) row = g;
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->nameLabel()->text(), "上海S7车友圈");
  EXPECT_EQ(row->memberLabel()->text(), "86");
  EXPECT_EQ(row->loadUrl(), "attachment/group/501.jpg");
  EXPECT_EQ(row->height(), DriverGroupListItemRenderer::kRowHeight);
  const auto& description = *row->descriptionLabel();
  const std::string plain = platform::base::Utf16::fromUtf16(
      platform::display::HtmlText::parse(description.text(), description.textFormat()).text());
  // The bold part keeps its words and the image leaves nothing behind, so 每月<b>聚会</b><img> reads
  // 每月聚会.
  EXPECT_EQ(plain, "每月聚会");

  // Another visit asks again; an empty reply or one without rows keeps them.
  showScreen(ScreenName::NEWS_HOME_SCREEN);
  showScreen(ScreenName::DRIVER_GROUP_HOT_SCREEN);
  ASSERT_EQ(countOf("community/hotgroup"), 2);
  ASSERT_TRUE(answer("community/hotgroup", R"({"array":[]})"));
  // The pointer hot dates from the first visit, so the test relies on the navigator showing the
  // same screen object again.
  EXPECT_EQ(names(*hot->list()).size(), 2u);

  // Left on the members tab by an earlier visit, a tapped group still opens on its card.
  record().backIndex = 2;
  // These values are set away from 0 beforehand, so the zeros checked below must have been written
  // by the tap.
  record().backIndex1 = 1;
  InteractiveModelLocator::getInstance().driverGroupBack = 1;
  // The row tapped is one kept through the empty reply, which shows that kept rows still open
  // their group.
  hot->list()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(shownId(), ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
  EXPECT_EQ(record().fid, 502);
  EXPECT_EQ(record().title, "成都自驾圈");
  EXPECT_EQ(record().backIndex, 0);
  EXPECT_EQ(record().backIndex1, 0);
  EXPECT_EQ(InteractiveModelLocator::getInstance().driverGroupBack, 0);
  // The card is the active page only on tab 0, so this also confirms that the old backIndex of 2
  // was not used.
  ASSERT_NE(detail(), nullptr);
  EXPECT_EQ(lastBodyOf("community/viewgroup").get("fid").toNumber(), 502);
}

TEST_F(DriverGroupPagesTest, TheMembersFollowTheAdministratorsAndThePageScrollsToTheLast) {
  openGroup(501, "上海S7车友圈", 2);
  auto* members = page<DriverGroupMemberScreen>();
  ASSERT_NE(members, nullptr);
  EXPECT_EQ(lastBodyOf("community/listgroup").get("fid").toNumber(), 501);
  // 44 is not a multiple of five: eight full rows and a ninth of four tiles, so the height has to
  // round up.
  const int kMembers = 44;
  ASSERT_TRUE(answer("community/listgroup",
                     Value::object({{"array", Value::object({{"admin", people("管理", 3)}, {"member", people("车友", kMembers)}})}})
                         .stringify()));
  // settle(100) inside answer: the administrators are there, the members not yet.
  EXPECT_EQ(members->list()->collection()->length(), 3);
  // No collection and an empty one both count as members not there yet.
  EXPECT_TRUE(!members->memberList()->collection() || members->memberList()->collection()->length() == 0);
  // The members reach their list after a delay of their own, so the time has to pass before they
  // can be counted.
  settle(DriverGroupMemberScreen::kMembersDelayMs);
  ASSERT_EQ(members->memberList()->collection()->length(), kMembers);

  const auto& admins = *members->list();
  const auto& caption = *members->memberCaption();
  // Each position follows from the actual height of the block above, so a taller administrators'
  // list pushes the caption and the members down.
  EXPECT_DOUBLE_EQ(caption.y(), admins.y() + admins.height() + DriverGroupMemberScreen::kListGap);
  EXPECT_DOUBLE_EQ(members->memberList()->y(), caption.y() + caption.height() + DriverGroupMemberScreen::kCaptionGap);
  // Tiles of 100 by 140, 5 apart, five to a row in 620: nine rows for 44 members, the lists as tall as them.
  const double rows = std::ceil(kMembers / 5.0);
  // With nine rows this is 9 * 140 + 8 * 5 = 1300; the gaps lie between the rows and not after the
  // last.
  EXPECT_DOUBLE_EQ(members->memberList()->height(), rows * 140 + (rows - 1) * 5);
  EXPECT_DOUBLE_EQ(admins.height(), 140);

  // A finger drags the page itself; pulled far enough, the last member's tile comes into view.
  auto& scroller = *members->scroller();
  // Without any way to scroll, the loop below would end at once and the drags would prove nothing.
  ASSERT_GT(scroller.maxVerticalScrollPosition(), 0);
  // Each drag moves the finger up by 600, and the settle lets the movement end before the position
  // is read again. Six is the upper limit, so a page that does not move fails the check below and
  // does not loop forever.
  for (int i = 0; i < 6 && scroller.verticalScrollPosition() < scroller.maxVerticalScrollPosition(); ++i) {
    drag(320, 1000, 320, 400);
    settle(1500);
  }
  EXPECT_DOUBLE_EQ(scroller.verticalScrollPosition(), scroller.maxVerticalScrollPosition());
  std::shared_ptr<DriverGroupMemberListItemRenderer> last;
  for (const auto& r : members->memberList()->itemRenderers())
    if (auto t = std::dynamic_pointer_cast<DriverGroupMemberListItemRenderer>(r);
        t && t->role() && t->role()->username == "车友" + std::to_string(kMembers - 1))
      last = t;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->nameLabel()->text(), "车友43");
  // The tile and the page sit in different containers, so their edges are compared in global
  // coordinates.
  const auto bottom = last->localToGlobal({0, last->height()});
  const auto pageBottom = scroller.localToGlobal({0, scroller.height()});
  // Half a unit of slack absorbs rounding at the lower edge; with the check of the top edge, the
  // whole tile lies inside the page.
  EXPECT_LE(bottom.y, pageBottom.y + 0.5);
  const auto top = last->localToGlobal({0, 0});
  EXPECT_GE(top.y, scroller.localToGlobal({0, 0}).y);

  // A group without administrators says so where their tiles would be; its members follow as usual.
  openGroup(503, "广州K3俱乐部", 2);
  ASSERT_TRUE(answer("community/listgroup",
                     Value::object({{"array", Value::object({{"admin", Value::array()}, {"member", people("K3车友", 3)}})}})
                         .stringify()));
  settle(DriverGroupMemberScreen::kMembersDelayMs);
  ASSERT_NE(members->list()->noRecordLabel(), nullptr);
  EXPECT_TRUE(members->list()->noRecordLabel()->visible());
  // The empty list still takes up at least this height, so the caption below stays clear of the
  // notice.
  EXPECT_GE(members->list()->height(), DriverGroupMemberScreen::kEmptyListHeight);
  EXPECT_EQ(members->memberList()->collection()->length(), 3);
  EXPECT_GT(members->memberCaption()->y(), members->list()->y() + DriverGroupMemberScreen::kEmptyListHeight);
}

TEST_F(DriverGroupPagesTest, TheMembersOwnGroupsComeUnderDateAndTheEventsDataIsNotSent) {
  MainConfigManager::getInstance().addConfig<MyConfig>();
  // The event carries a fid and a page on purpose, so that their absence from the request shows
  // they were dropped.
  MvcEventDispatcher::dispatch(
      std::make_shared<CommunityEvent>(CommunityEvent::MY_CIRCLE_EVENT, Value::object({{"fid", 5}, {"page", 1}})));
  settle();
  ASSERT_EQ(countOf("community/mygroup"), 1);
  const Value sent = lastBodyOf("community/mygroup");
  EXPECT_FALSE(sent.has("fid") || sent.has("page"));
  ASSERT_TRUE(answer("community/mygroup", Value::object({{"date", Value::array({group(502, "成都自驾圈")})}}).stringify()));
  ASSERT_NE(store().driverGroupVector(), nullptr);
  ASSERT_EQ(store().driverGroupVector()->size(), 1u);
  // A reply under "array" is not the member's groups: nothing changes.
  MvcEventDispatcher::dispatch(std::make_shared<CommunityEvent>(CommunityEvent::MY_CIRCLE_EVENT));
  settle();
  ASSERT_TRUE(answer("community/mygroup", Value::object({{"array", Value::array()}}).stringify()));
  // The one group from the first reply has to remain; reading the empty list under "array" would
  // have brought the size to 0.
  EXPECT_EQ(store().driverGroupVector()->size(), 1u);
}

}  // namespace
}  // namespace app::testing

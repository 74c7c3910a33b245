/*
 * Drives the friends screen through loading, edit mode, ticking and removal by answering its
 * requests with canned replies. Each opening of the screen asks friends/myfriends, and the reply
 * fills both the rows and the count in the title. The first test is one long session: edit mode,
 * rows and title carry over from step to step, so moving a step changes what the later ones
 * expect. The second test switches the uid to see that nothing of one member reaches the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "MyListsFixture.h"
#include "app/model/my/FriendVO.h"
#include "app/module/my/MyFriendListItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class MyFriendScreenTest : public MyListsFixture {
 protected:
  // Null while another screen is active, so list() may be called only when the friends screen is
  // on show.
  MyFriendScreen* friends() const { return shown<MyFriendScreen>(); }
  BaseList& list() { return *friends()->list(); }
  // Passing through the my screen makes this a fresh showing even when the friends screen is
  // already up, so the list is requested again.
  void openFriends() {
    showScreen(ScreenName::MY_SCREEN);
    showScreen(ScreenName::MY_FRIEND_SCREEN);
  }
  // A reply listing friends with fuids first..first+count-1.
  static std::string reply(int first, int count) {
    auto rows = Value::array();
    for (int i = 0; i < count; ++i)
      rows.push(Value::object({{"fuid", first + i}, {"fusername", "车友" + std::to_string(i)},
                               {"recentnote", "今天洗车"}, {"userimg", "attachment/avatar/m01.jpg"}}));
    // The rows end in a null entry that must not count as a friend: reply(1, 8) carries nine
    // entries, yet eight rows and a title of 8 are expected.
    rows.push(Value::null());
    return Value::object({{"myaccount", Value::object({{"lists", rows}})}}).stringify();
  }
};

TEST_F(MyFriendScreenTest, TheTitleCountsTheFriendsAndEditModeAndTicksGoAsTheMemberLeftThem) {
  openFriends();
  ASSERT_NE(friends(), nullptr);
  EXPECT_EQ(friends()->title(), "");
  ASSERT_EQ(bodiesOf("friends/myfriends").size(), 1u);
  ASSERT_TRUE(answer("friends/myfriends", reply(1, 8)));
  settle(300);
  EXPECT_EQ(friends()->title(), "我的好友（8）");
  ASSERT_EQ(list().dataProvider()->length(), 8);
  auto* row = dynamic_cast<MyFriendListItemRenderer*>(list().itemRendererAt(0).get());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->nameLabel()->text(), "车友0");
  EXPECT_FALSE(row->check()->visible());

  // Edit mode stays when the screen is left, and each tap still switches once.
  trigger(*friends()->okBtn());
  settle(100);
  openFriends();
  ASSERT_TRUE(friends()->editing());
  EXPECT_TRUE(friends()->btnSprite()->visible());
  EXPECT_FALSE(friends()->okBtn()->visible());
  ASSERT_TRUE(answer("friends/myfriends", reply(1, 8)));
  settle(300);
  for (auto* r : rowsOf(list())) EXPECT_TRUE(r->check()->visible()) << r->index();

  // Nothing ticked: nothing goes out.
  trigger(*friends()->deleteBtn());
  settle(100);
  EXPECT_TRUE(bodiesOf("friends/delmyfriends").empty());
  tickRecord(list(), 6, MyFriendListItemRenderer::kRowHeight);
  tickRecord(list(), 1, MyFriendListItemRenderer::kRowHeight);
  trigger(*friends()->deleteBtn());
  settle(100);
  ASSERT_EQ(bodiesOf("friends/delmyfriends").size(), 1u);
  // Fuids are the row index plus one here, so rows 6 and 1 are friends 7 and 2. They go out in
  // list order, not in the order they were ticked.
  EXPECT_EQ(bodiesOf("friends/delmyfriends")[0].get("fuids").toString(), "2,7");
  ASSERT_TRUE(answer("friends/delmyfriends", reply(3, 6)));
  settle(300);
  EXPECT_EQ(friends()->title(), "我的好友（6）");
  EXPECT_EQ(Data::getInstance().gameData->friendVector()->size(), 6u);
  for (auto* r : rowsOf(list())) EXPECT_FALSE(r->checkable()) << "a new list has no ticks";
  trigger(*friends()->deleteBtn());
  settle(100);
  EXPECT_EQ(bodiesOf("friends/delmyfriends").size(), 1u);

  // A reply without `myaccount` changes nothing; one without `lists` empties the list.
  openFriends();
  ASSERT_TRUE(answer("friends/myfriends", R"({"return":"ok"})"));
  EXPECT_EQ(friends()->title(), "我的好友（6）");
  // The six rows left by the removal must survive a reply that says nothing about the account.
  EXPECT_EQ(list().dataProvider()->length(), 6);
  openFriends();
  ASSERT_TRUE(answer("friends/myfriends", R"({"myaccount":{}})"));
  settle(300);
  EXPECT_EQ(friends()->title(), "我的好友（0）");
  // An emptied list has no data provider at all, so asking it for a length here would dereference
  // null.
  EXPECT_EQ(list().dataProvider(), nullptr);

  trigger(*friends()->editBtn());
  settle(100);
  EXPECT_FALSE(friends()->editing());
  EXPECT_FALSE(friends()->btnSprite()->visible());
  pressBack();
  EXPECT_EQ(shownId(), ScreenName::MY_SCREEN);
}

TEST_F(MyFriendScreenTest, AnotherSessionsFriendsAreGoneBeforeTheNextMemberSeesTheScreen) {
  store().setUid(Value("10086"));
  openFriends();
  ASSERT_TRUE(answer("friends/myfriends", reply(1, 3)));
  settle(300);
  ASSERT_EQ(list().dataProvider()->length(), 3);

  // That member logs out and another logs in; the list comes back before its reply.
  showScreen(ScreenName::MY_SCREEN);
  store().setUid(Value("20417"));
  showScreen(ScreenName::MY_FRIEND_SCREEN);
  // Looked at before the second member's reply is given, since that reply would replace the old
  // rows and hide a leak.
  EXPECT_EQ(list().dataProvider(), nullptr);
  EXPECT_EQ(friends()->title(), "");
  ASSERT_TRUE(answer("friends/myfriends", reply(40, 2)));
  settle(300);
  EXPECT_EQ(friends()->title(), "我的好友（2）");
}

}  // namespace
}  // namespace app::testing

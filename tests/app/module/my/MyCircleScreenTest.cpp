#include <gtest/gtest.h>

#include <string>

#include "MyListsFixture.h"
#include "platform/display/TextField.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class MyCircleScreenTest : public MyListsFixture {
 protected:
  BaseList& list() { return *shown<MyCircleScreen>()->list(); }
  static InteractiveVO& record() { return *InteractiveModelLocator::getInstance().interactiveVO; }
  static constexpr const char* kGroups =
      R"({"date":[{"fid":502,"name":"川西自驾联盟","description":"一起去318","icon":"data/group/502.jpg","membernum":18},)"
      R"({"fid":511,"name":"S7摄影会","description":"拍车","icon":"data/group/511.jpg","membernum":9}]})";
};

TEST_F(MyCircleScreenTest, ReachableFromTheStartAGroupOpensOnItsCardWithItsBackLeadingHere) {
  // The group page's back can show the groups before the "my" tab was ever shown.
  ASSERT_TRUE(mainUI()->navigator()->hasScreen(std::string(ScreenName::MY_CIRCLE_SCREEN)));
  ASSERT_TRUE(mainUI()->navigator()->hasScreen(std::string(ScreenName::MY_CONCERN_SCREEN)));
  standIn(ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
  // What the community's hand-off last held: the activities' tab, a group's members.
  record().backIndex = 3;
  record().backIndex1 = 2;
  InteractiveModelLocator::getInstance().driverGroupBack = 0;

  showScreen(ScreenName::MY_CIRCLE_SCREEN);
  ASSERT_NE(shown<MyCircleScreen>(), nullptr);
  ASSERT_EQ(bodiesOf("community/mygroup").size(), 1u);
  ASSERT_TRUE(answer("community/mygroup", kGroups));
  settle(300);
  ASSERT_EQ(list().dataProvider()->length(), 2);
  list().setSelectedIndex(1);
  settle();
  ASSERT_EQ(shownId(), ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
  EXPECT_EQ(record().fid, 511);
  EXPECT_EQ(record().title, "S7摄影会");
  EXPECT_EQ(record().backIndex, 0) << "the group's card";
  EXPECT_EQ(record().backIndex1, 0);
  EXPECT_EQ(InteractiveModelLocator::getInstance().driverGroupBack, 1);

  // A member who belongs to no group any more sees no rows of before.
  showScreen(ScreenName::MY_CIRCLE_SCREEN);
  ASSERT_EQ(bodiesOf("community/mygroup").size(), 2u);
  ASSERT_TRUE(answer("community/mygroup", R"({"date":[]})"));
  settle(300);
  EXPECT_EQ(list().dataProvider()->length(), 0);
  EXPECT_TRUE(list().noRecordLabel()->visible());
  pressBack();
  EXPECT_EQ(shownId(), ScreenName::MY_SCREEN);
}

TEST_F(MyCircleScreenTest, AnotherSessionsGroupsAreGoneBeforeTheNextMemberSeesTheScreen) {
  store().setUid(Value("10086"));
  showScreen(ScreenName::MY_CIRCLE_SCREEN);
  ASSERT_TRUE(answer("community/mygroup", kGroups));
  settle(300);
  ASSERT_EQ(list().dataProvider()->length(), 2);
  showScreen(ScreenName::MY_SCREEN);
  store().setUid(Value("20417"));
  showScreen(ScreenName::MY_CIRCLE_SCREEN);
  EXPECT_EQ(list().dataProvider(), nullptr);
  // And the next member's refused request (no session) shows nothing of before either.
  ASSERT_TRUE(answer("community/mygroup", R"({"error":{"msg":"请先登录","debug":"x"}})"));
  EXPECT_EQ(list().dataProvider(), nullptr);
}

}  // namespace
}  // namespace app::testing

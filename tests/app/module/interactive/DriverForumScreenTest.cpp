/*
 * Tests the forum picker, which lists groups on one side and the boards of the chosen group on the
 * other. The fixture registers the screen in the navigator, opens it with or without a status and
 * answers its request with tree(). The shared record, interactiveVO, carries the choice both ways:
 * backIndex2 restores the group when the tree arrives, and picking a board leaves its id, title
 * and return indexes there for the next screen.
 */
#include <gtest/gtest.h>

#include "ForumFixture.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/module/interactive/DriverForumChildListItemRenderer.h"
#include "app/module/interactive/DriverForumScreen.h"

namespace app::testing {
namespace {

using Value = platform::runtime::Value;

constexpr std::string_view kPickerId = "TEST_FORUM_PICKER";

// Two groups: the first with a plain board and a board with two sub-boards, the second with one board.
std::string tree() {
  auto sub = [](int fid, const char* name, int threads) {
    return Value::object({{"fid", fid}, {"name", name}, {"threads", threads}});
  };
  auto first = Value::object(
      {{"name", "车友交流"},
       {"sec", Value::array({Value::object({{"fid", 11}, {"name", "新手上路"}, {"threads", 12}}),
                             Value::object({{"fid", 12},
                                            {"name", "地区分会"},
                                            {"threads", 40},
                                            {"thd", Value::array({sub(121, "华南分会", 25), sub(122, "华北分会", 15)})}})})}});
  auto second = Value::object(
      {{"name", "用车养车"}, {"sec", Value::array({Value::object({{"fid", 21}, {"name", "保养心得"}, {"threads", 7}})})}});
  // The groups travel under "date", their boards under "sec" and sub-boards under "thd"; a reply
  // that lacks "date" changes nothing in the boards.
  return Value::object({{"date", Value::array({first, second})}}).stringify();
}

class DriverForumScreenTest : public ForumFixture {
 protected:
  DriverForumScreen* openPicker(const Value& data) {
    // The id is added to the navigator once per test. Passing through the home screen makes a
    // repeated opening show the picker anew, so it asks for its tree again.
    if (!picker_) {
      standInPicker();
      picker_ = true;
    }
    showScreen(ScreenName::NEWS_HOME_SCREEN);
    showScreen(kPickerId, data);
    return shown<DriverForumScreen>();
  }
  void standInPicker() {
    mainUI()->navigator()->addScreen(
        std::string(kPickerId), BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(
                                    ScreenClass::of<DriverForumScreen>(), false)));
  }
  static std::vector<std::string> boardNames(const DriverForumScreen& picker) {
    std::vector<std::string> names;
    const auto& rows = picker.contentList()->dataProvider();
    // The check on `rows` covers a list without a provider, which reads as no boards.
    for (int i = 0; rows && i < rows->length(); ++i) names.push_back(rows->getItemAt(i).as<CommunityForumSecVO>()->name.value_or(""));
    return names;
  }
  bool picker_ = false;
};

TEST_F(DriverForumScreenTest, AsksForItsTreeByModeAndSelectsTheRememberedGroup) {
  struct Case {
    Value data;
    int status;
    int remembered;
    int selected;
    std::vector<std::string> boards;
  };
  // Without data the picker asks with status 1. The tree has two groups, so a remembered 0 or 1 is
  // kept, while 5 and -1 fall back to 0, and that 0 is written back into the record.
  const Case cases[] = {
      {Value::null(), 1, 1, 1, {"保养心得"}},
      {Value::object({{"status", 3}}), 3, 0, 0, {"新手上路", "地区分会"}},
      // Left by a longer tree or by the mall categories: the first group.
      {Value::null(), 1, 5, 0, {"新手上路", "地区分会"}},
      {Value::null(), 1, -1, 0, {"新手上路", "地区分会"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " remembered " + std::to_string(c.remembered));
    record().backIndex2 = c.remembered;
    auto* picker = openPicker(c.data);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(lastBodyOf("community/forum").get("status").toNumber(), c.status);
    ASSERT_TRUE(answer("community/forum", tree()));
    EXPECT_EQ(picker->list()->selectedIndex(), c.selected);
    EXPECT_EQ(record().backIndex2, c.selected);
    EXPECT_EQ(boardNames(*picker), c.boards);
  }
}

TEST_F(DriverForumScreenTest, LeftTapShowsItsGroupAndAnEmptyTreeLeavesTheBoards) {
  auto* picker = openPicker(Value::null());
  ASSERT_TRUE(answer("community/forum", tree()));
  picker->list()->setSelectedIndex(1);
  settle(100);
  EXPECT_EQ(record().backIndex2, 1);
  EXPECT_EQ(boardNames(*picker), std::vector<std::string>{"保养心得"});

  // Another visit asks again; a reply without "date" or an empty tree leaves the boards as they are.
  openPicker(Value::null());
  ASSERT_TRUE(answer("community/forum", R"({"array":[]})"));
  EXPECT_EQ(boardNames(*picker), std::vector<std::string>{"保养心得"});
  openPicker(Value::null());
  ASSERT_TRUE(answer("community/forum", R"({"date":[]})"));
  // An empty tree clears the list of groups, while the boards shown last stay.
  EXPECT_EQ(picker->list()->dataProvider(), nullptr);
  EXPECT_EQ(boardNames(*picker), std::vector<std::string>{"保养心得"});
}

TEST_F(DriverForumScreenTest, ABoardHandsItselfOffAndOpensItsListOrItsGroup) {
  struct Case {
    Value data;
    int backIndex;
    std::string_view opens;
  };
  const Case cases[] = {
      {Value::null(), 0, ScreenName::INTERACTIVE_LIST_SCREEN},
      {Value::object({{"status", 3}}), 1, ScreenName::DRIVER_GROUP_CONTENT_SCREEN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opens));
    record().backIndex2 = 0;
    // Starts at 1 so that the reset to 0 on the way to the group screen can be seen; the list case
    // does not check it.
    InteractiveModelLocator::getInstance().driverGroupBack = 1;
    auto* picker = openPicker(c.data);
    ASSERT_TRUE(answer("community/forum", tree()));
    picker->contentList()->setSelectedIndex(0);
    settle();
    EXPECT_EQ(shownId(), c.opens);
    // The next screen gets the shared record itself, not a copy of it.
    EXPECT_EQ(shownData().as<InteractiveVO>(), InteractiveModelLocator::getInstance().interactiveVO);
    EXPECT_EQ(record().screenID, ScreenName::INTERACTIVE_SCREEN);
    // The title joins the board's name with its thread count, 12 for this board.
    EXPECT_EQ(record().title, "新手上路(共12帖)");
    EXPECT_EQ(record().fid, 11);
    EXPECT_EQ(record().backIndex, c.backIndex);
    EXPECT_EQ(record().backIndex1, 1);
    EXPECT_EQ(record().backIndex2, 0);
    if (c.backIndex == 1) {
      EXPECT_EQ(InteractiveModelLocator::getInstance().driverGroupBack, 0);
    }
  }
}

TEST_F(DriverForumScreenTest, ABoardWithSubBoardsOpensOnlyThroughASubBoard) {
  auto* picker = openPicker(Value::null());
  ASSERT_TRUE(answer("community/forum", tree()));
  picker->contentList()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(shownId(), kPickerId) << "a board with sub-boards opens nothing";
  // The tap still writes the board's id to the record, though no screen opens.
  EXPECT_EQ(record().fid, 12);

  auto rows = findAll<DriverForumChildListItemRenderer>(*picker);
  DriverForumChildListItemRenderer* row = nullptr;
  // Two sub-boards mark the row of 地区分会; the plain board beside it has none.
  for (auto* r : rows)
    if (r->subList()->dataProvider() && r->subList()->dataProvider()->length() == 2) row = r;
  ASSERT_NE(row, nullptr);
  // 80 for the row itself plus 60 for each sub-board, so 200 here.
  EXPECT_EQ(row->height(), 80 + 2 * 60);
  // Index 1 is 华北分会 with fid 122 and 15 threads, and its id replaces the parent's 12 in the
  // record.
  row->subList()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_LIST_SCREEN);
  EXPECT_EQ(record().fid, 122);
  EXPECT_EQ(record().title, "华北分会(共15帖)");
  EXPECT_EQ(record().backIndex, 0);
  EXPECT_EQ(record().backIndex1, 1);
}

}  // namespace
}  // namespace app::testing

/*
 * Checks that the basic info panel shows the member held in the store at the moment it is opened.
 * A test sets or clears the member, opens the panel and compares its row titles and values as two
 * parallel lists. One panel instance serves all the openings, so text left over from an earlier
 * member would show up as a wrong value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyPanelsFixture.h"
#include "app/expand/FormTableSprit.h"
#include "app/module/my/BasicInfoPanel.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class BasicInfoPanelTest : public MyPanelsFixture {
 protected:
  // Opens the panel as the "my" tab does and reads what its rows show.
  std::vector<std::string> shownTitles() {
    // Titles and values are read in the same row order, so entry i of one list belongs to entry i
    // of the other.
    std::vector<std::string> out;
    for (const auto& row : BasicInfoPanel::instance()->form()->rows()) out.push_back(row->titleText()->text());
    return out;
  }
  std::vector<std::string> shownValues() {
    std::vector<std::string> out;
    for (const auto& row : BasicInfoPanel::instance()->form()->rows())
      out.push_back(row->tabContentSprite()->contentText()->text());
    return out;
  }
  void open() {
    // The panel is given no member here and takes it from the store, so the store has to be set
    // first.
    ASSERT_TRUE(BasicInfoPanel::show("", "", 0, "", "", BasicInfoPanel::Flags{}));
    settle(100);
  }
  void close() {
    tapOn(*BasicInfoPanel::instance()->closeButton());
    ASSERT_FALSE(isOpen(BasicInfoPanel::instance().get()));
  }
};

TEST_F(BasicInfoPanelTest, EachShowFillsTheRowsFromTheMemberLoggedInThen) {
  // Only the first title depends on the login; the other four are the same for a member and a
  // guest.
  const std::vector<std::string> memberTitles{"用户名", language("10000163"), language("10000164"),
                                              language("10000165"), language("10000166")};
  const std::vector<std::string> guestTitles{language("10000167"), language("10000163"), language("10000164"),
                                             language("10000165"), language("10000166")};
  const std::vector<std::string> dashes{"---", "--", "-- -- --", "-- -- --", "-- -- --"};
  const Value first = Value::object({{"uid", 42},
                                     {"username", "老司机"},
                                     {"gender", "男"},
                                     {"birthday", "1985-6-1"},
                                     {"birthdist", "浙江 杭州"},
                                     {"residedist", "上海 浦东"}});
  // The missing birthday and places must come out as empty texts, neither as the guest's dashes
  // nor as the first member's values.
  const Value second = Value::object({{"uid", 7}, {"username", "小白"}, {"gender", "女"}});
  struct Case {
    const char* name;
    Value member;
    std::vector<std::string> titles;
    std::vector<std::string> values;
  };
  // The order matters: the guest follows a full member and the sparse member follows the guest, so
  // each case would reveal rows that were not refilled.
  const Case cases[] = {
      {"a member", first, memberTitles, {"老司机", "男", "1985-6-1", "浙江 杭州", "上海 浦东"}},
      {"after the logout", Value(nullptr), guestTitles, dashes},
      {"another member, some fields missing", second, memberTitles, {"小白", "女", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The null value is not an object, so that case puts no member in the store, as after a
    // logout.
    store().setRoleVO(c.member.isObject() ? RoleVO::getInstanceByObject(c.member) : nullptr);
    open();
    const auto& panel = *BasicInfoPanel::instance();
    EXPECT_EQ(panel.header()->title(), language("10000169"));
    EXPECT_DOUBLE_EQ(panel.height(), BasicInfoPanel::kPanelHeight);
    EXPECT_DOUBLE_EQ(panel.form()->y(), BasePanel::kHeaderHeight + 10);
    EXPECT_EQ(shownTitles(), c.titles);
    EXPECT_EQ(shownValues(), c.values);
    close();
  }
}

TEST_F(BasicInfoPanelTest, AShowWhileOpenRefillsInPlace) {
  open();
  // The member goes while the panel is still open; the second show has to refill the rows without
  // a close in between.
  store().setRoleVO(nullptr);
  open();
  EXPECT_EQ(shownValues().front(), "---");
  EXPECT_EQ(shownTitles().front(), language("10000167"));
}

}  // namespace
}  // namespace app::testing

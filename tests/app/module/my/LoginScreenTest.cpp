/*
 * Checks that closing the login panel leaves the login screen up, that the back key then leads to
 * the my tab, and that a district row is labelled with its district's name.
 */
#include <gtest/gtest.h>

#include "MyTabFixture.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/general/GeneralDistrictItemRenderer.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class LoginScreenTest : public MyTabFixture {};

TEST_F(LoginScreenTest, ItOpensTheLoginPanelAndItsBackReturnsToTheMyTab) {
  startOnNewsHome();
  showScreen(ScreenName::LOGIN_SCREEN);
  EXPECT_EQ(shownId(), "LOGIN_SCREEN");
  ASSERT_TRUE(loginPanelUp());
  closeLoginPanel();
  EXPECT_EQ(shownId(), "LOGIN_SCREEN");
  pressBack();
  EXPECT_EQ(shownId(), "MY_SCREEN");
}

TEST(GeneralDistrictItemRendererTest, ARowShowsItsDistrictsName) {
  auto district = std::make_shared<DistrictVO>();
  district->name = "鄞州区";
  GeneralDistrictItemRenderer row;
  EXPECT_EQ(row.itemToLabel(Value(district)), "鄞州区");
  // A row that holds no district gets an empty label instead of failing.
  EXPECT_EQ(row.itemToLabel(Value()), "");
}

}  // namespace
}  // namespace app::testing

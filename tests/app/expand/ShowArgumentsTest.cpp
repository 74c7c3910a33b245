/*
 * Checks what keptShow returns for a panel's show call: the arguments as given, and button
 * functions that close the panel, the OK one before it runs the caller's function.
 */
#include "app/expand/ShowArguments.h"

#include <memory>
#include <string>
#include <vector>

#include "app/expand/GamePopUpManager.h"
#include "app/expand/SinglePanel.h"
#include "app/expand/UiFixture.h"

namespace app::testing {
namespace {

using Flags = std::vector<std::string>;

class PlainPanel : public BasePanel {};

class ShowArgumentsTest : public UiFixture {
 protected:
  // A test that stopped early may leave the panel open. The check comes first because removing
  // something that is no pop-up logs a message.
  void TearDown() override {
    if (GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
    UiFixture::TearDown();
  }
  bool open() const { return GamePopUpManager::isPopUp(panel.get()); }

  std::shared_ptr<PlainPanel> panel = std::make_shared<PlainPanel>();
};

TEST_F(ShowArgumentsTest, KeepsTheArgumentsAndTheOkFunctionRunsOnceThePanelIsClosed) {
  ASSERT_TRUE(openOnTop(panel));
  int calls = 0;
  bool openWhenCalled = true;
  const auto shown = keptShow(
      *panel, "正文", "订单详情", 5, "k", "order", std::nullopt, Flags{std::string(BasePanel::OK)},
      [&] {
        ++calls;
        // Recorded inside the call, since looking afterwards could not tell whether the panel
        // closed before or after the function ran.
        openWhenCalled = open();
      },
      nullptr, "left");
  EXPECT_EQ(shown.text, "正文");
  EXPECT_EQ(shown.title, "订单详情");
  EXPECT_EQ(shown.gold, 5);
  EXPECT_EQ(shown.key, "k");
  EXPECT_EQ(shown.type, "order");
  EXPECT_EQ(shown.textAlign, "left");
  EXPECT_EQ(shown.flags, Flags{std::string(BasePanel::OK)});
  EXPECT_TRUE(open());
  shown.okFun();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(openWhenCalled);
  EXPECT_FALSE(open());
}

TEST_F(ShowArgumentsTest, WithoutFunctionsEitherButtonOnlyClosesAndGivenFlagsStand) {
  const auto shown = keptShow(*panel, "", "", 0, "", "", Flags{"确认", "添加"}, Flags{std::string(BasePanel::OK)},
                              nullptr, nullptr, "center");
  EXPECT_EQ(shown.flags, (Flags{"确认", "添加"}));
  // Each button closes the panel, so it is opened anew for the second one.
  for (const auto& button : {shown.okFun, shown.cancelFun}) {
    ASSERT_TRUE(openOnTop(panel));
    ASSERT_TRUE(button);
    button();
    EXPECT_FALSE(open());
  }
}

}  // namespace
}  // namespace app::testing

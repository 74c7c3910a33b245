/*
 * Checks the about page on a screen of 640 by 1136: where its pieces stand, that opening it sends
 * no request, and that each way out leads back to the "my" tab with the bottom bar shown again.
 * Both tests reach the page by tapping its row in the tab.
 */
#include <gtest/gtest.h>

#include "MyTabFixture.h"
#include "app/expand/TopHeader.h"
#include "app/module/my/AboutAppScreen.h"

namespace app::testing {
namespace {

class AboutAppScreenTest : public MyTabFixture {
 protected:
  AboutAppScreen* about() const { return dynamic_cast<AboutAppScreen*>(mainUI()->navigator()->activeScreen().get()); }
  void openAbout() {
    ASSERT_NE(toMyTab(), nullptr);
    tapRow("关于本APP");
    settle();
    ASSERT_NE(about(), nullptr);
  }
};

TEST_F(AboutAppScreenTest, LaysOutTheCodeLogoAndVersionAndAsksForNothing) {
  ASSERT_NE(openMyTab(), nullptr);
  // Recorded once the tab is open, so that requests of the tab itself are not counted against the
  // about page.
  const auto before = actions();
  openAbout();
  EXPECT_EQ(actions(), before);
  EXPECT_FALSE(mainUI()->bottomBar()->visible());
  auto& page = *about();
  EXPECT_EQ(page.topHeader()->title(), "关于本APP");

  EXPECT_DOUBLE_EQ(page.backdrop()->y(), 70);
  EXPECT_DOUBLE_EQ(page.backdrop()->width(), 640);
  EXPECT_DOUBLE_EQ(page.backdrop()->height(), 1136 - 70);
  const auto& code = *page.code();
  EXPECT_DOUBLE_EQ(code.x() + code.width() / 2, 320);
  EXPECT_DOUBLE_EQ(code.y() + code.height() / 2, 1136 / 2);
  const auto& logo = *page.logo();
  EXPECT_DOUBLE_EQ(logo.x() + logo.width() / 2, 320);
  EXPECT_DOUBLE_EQ(logo.y() + logo.height() / 2, code.y() / 2) << "centred in the space above the code";
  EXPECT_EQ(page.version()->text(), "v 1.01");
  // A box 150 wide is centred at (640 - 150) / 2 = 245.
  EXPECT_DOUBLE_EQ(page.version()->x(), (640 - 150) / 2);
  EXPECT_DOUBLE_EQ(page.version()->y(), logo.y() + 100);
  EXPECT_DOUBLE_EQ(page.caption()->y(), code.y() + code.height() + 50);
  EXPECT_DOUBLE_EQ(page.copyright()->y() + page.copyright()->height(), 1136 - 50);
}

TEST_F(AboutAppScreenTest, BackHomeAndTheBackKeyReturnToTheMyTab) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    // Each round opens the page anew, because the way out tried in the round before has left it.
    openAbout();
    if (way == 0) trigger(*about()->backButton());
    if (way == 1) trigger(*about()->homeButton());
    if (way == 2) pressBack();
    settle();
    EXPECT_EQ(shownId(), "MY_SCREEN");
    EXPECT_TRUE(mainUI()->bottomBar()->visible());
  }
}

}  // namespace
}  // namespace app::testing

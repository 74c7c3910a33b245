#include <gtest/gtest.h>

#include <string>

#include "InteractiveFixture.h"
#include "app/expand/StageShotFixture.h"

namespace app::testing {
namespace {

namespace display = platform::display;

class InteractiveTabShotTest : public StageShotFixture<InteractiveFixture> {};

TEST_F(InteractiveTabShotTest, TheForumAndTheGroupsTabsDrawTheirSelectedPictures) {
  run();
  rt->runtime().images = &codec_;
  startOnNewsHome();
  auto* screen = tapInteractiveTab();
  ASSERT_NE(screen, nullptr);
  const auto forum = shoot("interactive_tab_forum.png");
  tapTab(*screen, 1);
  const auto groups = shoot("interactive_tab_groups.png");

  // The forum's picture tab is drawn selected in the first shot only, the groups' in the second only.
  const auto bbs = centreOf(*screen->buttons()[0]);
  const auto group = centreOf(*screen->buttons()[1]);
  EXPECT_NE(forum.pixel(int(bbs.x), int(bbs.y)), groups.pixel(int(bbs.x), int(bbs.y)));
  EXPECT_NE(forum.pixel(int(group.x), int(group.y)), groups.pixel(int(group.x), int(group.y)));
  // The search button is drawn on the forum and gone on the groups.
  const auto search = centreOf(*screen->searchButton());
  EXPECT_NE(forum.pixel(int(search.x), int(search.y)), groups.pixel(int(search.x), int(search.y)));
}

}  // namespace
}  // namespace app::testing

#include <gtest/gtest.h>

#include <typeinfo>

#include "InteractiveFixture.h"
#include "app/core/mainconfig/CommunityConfig.h"
#include "app/module/interactive/InteractiveScreenMediator.h"
#include "platform/mvc/Context.h"

namespace app::testing {
namespace {

class CommunityConfigTest : public InteractiveFixture {};

TEST_F(CommunityConfigTest, TheCommunityWiringIsInPlaceFromStartAndMediatesTheFrameOnce) {
  startOnNewsHome();
  EXPECT_TRUE(MainConfigManager::getInstance().isInstalled(typeid(CommunityConfig)));
  // Making the frame installs it again, which must change nothing: one mediator, no second mapping.
  auto* screen = tapInteractiveTab();
  ASSERT_NE(screen, nullptr);
  const auto mediators = StageManager::getInstance().contenxt()->mediatorMap().mediatorsOf(screen);
  ASSERT_EQ(mediators.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<InteractiveScreenMediator>(mediators[0]), nullptr);
}

}  // namespace
}  // namespace app::testing

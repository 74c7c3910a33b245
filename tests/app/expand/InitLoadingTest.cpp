#include <cmath>
#include <numbers>

#include "app/expand/UiFixture.h"
#include "app/expand/InitLoading.h"

namespace app::testing {
namespace {

class Busy : public UiFixture {
 protected:
  InitLoading& loading() { return *InitLoading::instance(); }
  const platform::display::Image& mask() { return *main->maskLayer(); }
};

TEST_F(Busy, ShowsOnTheClassicOverlayWithTheMaskAtTheCallersAlpha) {
  InitLoading::hide();  // before any show: nothing is made
  EXPECT_EQ(InitLoading::instance(), nullptr);

  InitLoading::show();
  EXPECT_EQ(loading().parent(), display.overlay().get());
  EXPECT_TRUE(loading().visible());
  EXPECT_FALSE(loading().touchable());
  EXPECT_DOUBLE_EQ(loading().loadingView()->x(), kWidth / 2);
  EXPECT_DOUBLE_EQ(loading().loadingView()->y(), kHeight / 2);
  EXPECT_TRUE(mask().visible());
  EXPECT_DOUBLE_EQ(mask().alpha(), 0.3);

  InitLoading::show(true, InitLoading::kRequestMaskAlpha);
  EXPECT_DOUBLE_EQ(mask().alpha(), 0.01);
  // No count: one hide after two shows hides both.
  InitLoading::hide();
  EXPECT_FALSE(loading().visible());
  EXPECT_FALSE(mask().visible());
}

TEST_F(Busy, WithoutMaskLeavesTheMaskAsItWas) {
  InitLoading::show(false);
  EXPECT_TRUE(loading().visible());
  EXPECT_FALSE(mask().visible());
  InitLoading::show();
  InitLoading::hide(false);
  EXPECT_FALSE(loading().visible());
  EXPECT_TRUE(mask().visible());
}

TEST_F(Busy, TurnsOnceEveryHalfSecondWhileShown) {
  InitLoading::show();
  const auto& view = *loading().loadingView();
  advance(250);
  EXPECT_NEAR(view.rotation(), std::numbers::pi, 0.15);
  advance(500);
  // One more turn: the same place again.
  EXPECT_NEAR(view.rotation(), std::numbers::pi, 0.15);
  InitLoading::hide();
  const double stopped = view.rotation();
  advance(300);
  EXPECT_DOUBLE_EQ(view.rotation(), stopped);
  EXPECT_FALSE(loading().isTurning());
}

class WideBusy : public UiFixture {
 protected:
  WideBusy() : UiFixture(1536, 2048) {}
};

TEST_F(WideBusy, IsScaledByFScale) {
  InitLoading::show();
  EXPECT_DOUBLE_EQ(InitLoading::instance()->scaleX(), 2);
  EXPECT_DOUBLE_EQ(InitLoading::instance()->scaleY(), 2);
}

}  // namespace
}  // namespace app::testing

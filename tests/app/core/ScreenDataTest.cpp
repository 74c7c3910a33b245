#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/core/AppData.h"
#include "app/core/ScreenData.h"
#include "platform/display/Stage.h"

using app::AppData;
using app::ScreenData;
using platform::display::Rect;

namespace {

struct ScaleCase {
  unsigned width, height;
  double mScale, fScale;
  double viewWidth, viewHeight;
  bool big;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class ScaleRule : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleRule, ScalesAndViewport) {
  const auto& c = GetParam();
  const ScreenData screen({c.width, c.height});
  EXPECT_DOUBLE_EQ(screen.mScale(), c.mScale);
  EXPECT_DOUBLE_EQ(screen.fScale(), c.fScale);
  EXPECT_EQ(screen.viewPort(), (Rect{0, 0, c.viewWidth, c.viewHeight}));
  EXPECT_EQ(screen.isBig(), c.big);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScaleRule,
                         ::testing::Values(
                             // narrower than the design: shrunk, the viewport taller by the same factor
                             ScaleCase{480, 640, 0.75, 0.75, 640, 854, false},
                             ScaleCase{640, 1136, 1, 1, 640, 1136, false},
                             ScaleCase{720, 960, 1, 1, 720, 960, false},
                             ScaleCase{768, 1024, 1, 1, 768, 1024, false},
                             // one pixel past the design is already a large screen
                             ScaleCase{769, 960, 1, 769.0 / 768, 768, 959, true},
                             ScaleCase{800, 960, 1, 800.0 / 768, 768, 922, true},
                             // an exact quotient stays exact: 1536 * 768 / 1536
                             ScaleCase{1536, 2048, 1, 2, 768, 1024, true}));

struct SizeCase {
  std::string mode, os;
  std::optional<double> visibleHeight;
  unsigned width, height;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.mode << " on " << c.os; }

class DeviceSizeRule : public ::testing::TestWithParam<SizeCase> {};

// The device is 720 x 1280, the native stage 500 x 700.
TEST_P(DeviceSizeRule, PicksScreenOrStage) {
  const auto& c = GetParam();
  platform::runtime::DeviceInfo device;
  device.os = c.os;
  device.fullScreenWidth = 720;
  device.fullScreenHeight = 1280;
  const platform::display::Stage stage(500, 700);
  std::optional<Rect> visible;
  if (c.visibleHeight) visible = Rect{0, 0, 720, *c.visibleHeight};
  const auto size = ScreenData::deviceSize(AppData(c.mode, device), stage, device, visible);
  EXPECT_EQ(size.width, c.width);
  EXPECT_EQ(size.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DeviceSizeRule,
    ::testing::Values(SizeCase{"app", "Linux", std::nullopt, 720, 1280},
                      // a system bar: the visible part sets the height
                      SizeCase{"app", "Linux", 1232.0, 720, 1232},
                      SizeCase{"app", "Linux", 1400.0, 720, 1280},
                      // a desktop run under Windows and the web build lay out on the stage
                      SizeCase{"app", "Windows 10", 1232.0, 500, 700}, SizeCase{"web", "Linux", 1232.0, 500, 700}));

}  // namespace

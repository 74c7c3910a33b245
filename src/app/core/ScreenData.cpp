#include "app/core/ScreenData.h"

#include <algorithm>
#include <cstdint>

#include "platform/display/Stage.h"

namespace app {
namespace {

// height / (width / design), rounded up, in whole numbers so that an exact
// quotient is not pushed one pixel up by a rounding error.
unsigned scaledHeight(unsigned height, unsigned width, unsigned design) {
  const std::uint64_t numerator = std::uint64_t(height) * design;
  return unsigned((numerator + width - 1) / width);
}

}  // namespace

ScreenData::DeviceSize ScreenData::deviceSize(const AppData& appData, const platform::display::Stage& stage,
                                              const platform::runtime::DeviceInfo& device,
                                              std::optional<platform::display::Rect> visibleBounds) {
  if (appData.isApp() && !appData.isWindows()) {
    double height = device.fullScreenHeight;
    if (visibleBounds) height = std::min(height, visibleBounds->height);
    return {unsigned(std::max(0, device.fullScreenWidth)), unsigned(std::max(0.0, height))};
  }
  return {unsigned(std::max(0.0, stage.stageWidth())), unsigned(std::max(0.0, stage.stageHeight()))};
}

ScreenData::ScreenData(DeviceSize size) {
  const unsigned w = size.width;
  const unsigned h = size.height;
  // A zero width (a stage not laid out yet) has no scale; the design is kept as is.
  if (w > 0 && w < COMMON_MIN_WIDTH) {
    mScale_ = fScale_ = double(w) / COMMON_MIN_WIDTH;
  } else if (w > COMMON_MAX_WIDTH) {
    fScale_ = double(w) / COMMON_MAX_WIDTH;
  }
  if (isBig()) {
    viewPort_ = {0, 0, double(COMMON_MAX_WIDTH), double(scaledHeight(h, w, COMMON_MAX_WIDTH))};
  } else if (w > 0 && w < COMMON_MIN_WIDTH) {
    viewPort_ = {0, 0, double(COMMON_MIN_WIDTH), double(scaledHeight(h, w, COMMON_MIN_WIDTH))};
  } else {
    viewPort_ = {0, 0, double(std::max(COMMON_MIN_WIDTH, w)), double(h)};
  }
}

}  // namespace app

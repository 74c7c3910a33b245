/*
 * Shows one shared busy indicator, made on the first show() and afterwards only hidden and shown
 * again. show() centres it, restarts its turning tween and can raise UIManager's mask; hide()
 * reverses this. The instance sits in a Singleton holder whose destructor stops the tween and
 * takes the indicator off its parent.
 */
#include "app/expand/InitLoading.h"

#include <cmath>
#include <numbers>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/utils/Singleton.h"
#include "platform/display/Display.h"
#include "platform/display/Juggler.h"
#include "platform/display/classic/Shape.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr int kDots = 12;
constexpr double kRingRadius = 30;
constexpr double kDotRadius = 6;
// A dark rounded square behind the ring, so the white dots show on white pages as on dark ones.
constexpr double kBackingSize = 2 * (kRingRadius + kDotRadius) + 28;
constexpr double kBackingCorner = 24;
constexpr display::Color kBackingColor = 0x000000;
constexpr double kBackingAlpha = 0.6;

// A ring of dots fading round the circle, centred on its origin: turning it reads as busy.
std::shared_ptr<display::Shape> makeSpinner() {
  auto shape = std::make_shared<display::Shape>();
  auto& g = shape->graphics();
  for (int i = 0; i < kDots; ++i) {
    const double angle = 2 * std::numbers::pi * i / kDots;
    const double cx = std::cos(angle) * kRingRadius;
    const double cy = std::sin(angle) * kRingRadius;
    // Opacity climbs from 0.25 for the first dot to 1 for the twelfth; dividing by kDots - 1 is
    // what lets the last one reach full white.
    g.beginFill(0xFFFFFF, 0.25 + 0.75 * i / (kDots - 1));
    // The corner size equals the dot's full width of 12, which rounds the square into a circle.
    g.drawRoundRect(cx - kDotRadius, cy - kDotRadius, 2 * kDotRadius, 2 * kDotRadius, 2 * kDotRadius);
    g.endFill();
  }
  return shape;
}

// Centred on its origin like the spinner, but outside the turning view: a square that turns looks wrong.
std::shared_ptr<display::Shape> makeBacking() {
  auto shape = std::make_shared<display::Shape>();
  shape->setName("backing");
  shape->setTouchable(false);
  auto& g = shape->graphics();
  g.beginFill(kBackingColor, kBackingAlpha);
  // The size works out as 2 * (30 + 6) + 28 = 100, so the square runs from -50 to 50 and leaves 14
  // around the ring.
  g.drawRoundRect(-kBackingSize / 2, -kBackingSize / 2, kBackingSize, kBackingSize, kBackingCorner);
  g.endFill();
  return shape;
}

}  // namespace

InitLoading::InitLoading() {
  setName("InitLoading");
  setTouchable(false);
  loadingView_ = std::make_shared<display::Sprite>();
  loadingView_->setName("loadingView");
  loadingView_->setTouchable(false);
  loadingView_->addChild(makeSpinner());
  backing_ = makeBacking();
  // Goes in before the ring so that it lies behind it; only loadingView_ is turned.
  addChild(backing_);
  addChild(loadingView_);
}

void InitLoading::show(bool withMask, double alpha) {
  auto& loading = single();
  if (!loading) {
    auto* d = display::Display::current();
    // Without a display nothing is shown, and the mask is not raised either.
    if (!d) return;
    loading = std::make_shared<InitLoading>();
    d->overlay()->addChild(loading);
    loading->setScale(Data::getInstance().screenData.fScale());
    loading->setVisible(false);
  }
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  // Read again on each show, so a changed viewport takes effect the next time. The children are
  // placed in unscaled viewport units because the indicator itself carries fScale.
  loading->loadingView_->setPosition(viewPort.width / 2, viewPort.height / 2);
  loading->backing_->setPosition(viewPort.width / 2, viewPort.height / 2);
  loading->setVisible(true);
  loading->start();
  if (withMask) UIManager::getInstance().maskLayerShow(alpha);
}

void InitLoading::hide(bool withMask) {
  auto& loading = single();
  if (!loading) return;
  loading->setVisible(false);
  loading->stop();
  // The mask comes down only when asked for here, so a show() with the mask needs a hide() with it
  // too.
  if (withMask) UIManager::getInstance().maskLayerHide();
}

const std::shared_ptr<InitLoading>& InitLoading::instance() { return single(); }

struct InitLoading::Single {
  std::shared_ptr<InitLoading> loading;
  ~Single() {
    if (!loading) return;
    // The tween is taken off the juggler before the view goes, so it does not go on turning a
    // removed indicator.
    loading->stop();
    loading->removeFromParent();
  }
};

std::shared_ptr<InitLoading>& InitLoading::single() { return Singleton<Single>::get().loading; }

void InitLoading::start() {
  // Every show plays from the start, as a clip does from frame 1.
  stop();
  // The tween runs to an absolute angle of 2 pi; starting from a leftover pi it would cover only
  // half a turn.
  loadingView_->setRotation(0);
  if (auto* juggler = display::Juggler::current())
    spin_ = juggler->tween(loadingView_, kTurnSeconds,
                           display::TweenOptions{.rotation = 2 * std::numbers::pi, .repeatCount = 0});
}

void InitLoading::stop() {
  // A null spin_ means nothing is turning, so start() can call this on the very first show.
  if (!spin_) return;
  if (auto* juggler = display::Juggler::current()) juggler->remove(spin_.get());
  spin_.reset();
}

}  // namespace app

#include "platform/controls/FadeTransitionManager.h"

#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace platform::controls {

FadeTransitionManager::FadeTransitionManager(ScreenNavigator& navigator, double duration, display::Transition ease)
    : duration_(duration), ease_(ease) {
  navigator.setTransition(make(duration, ease));
}

ScreenNavigator::Transition FadeTransitionManager::make(double duration, display::Transition ease) {
  return [duration, ease](std::shared_ptr<display::DisplayObject> oldScreen,
                          std::shared_ptr<display::DisplayObject> newScreen, std::function<void()> done) {
    display::Juggler* juggler = display::Juggler::current();
    if (duration <= 0 || !juggler || !newScreen) {
      done();
      return;
    }
    std::weak_ptr<display::DisplayObject> weakOld = oldScreen, weakNew = newScreen;
    newScreen->setAlpha(0);
    // No target: the tween runs to its end even if a screen goes, so the navigator always hears of it.
    auto tween = std::make_shared<display::Tween>(nullptr, duration, ease);
    tween->animate([] { return 0.0; },
                   [weakOld, weakNew](double p) {
                     if (auto s = weakNew.lock()) s->setAlpha(p);
                     if (auto s = weakOld.lock()) s->setAlpha(1 - p);
                   },
                   1.0);
    tween->setOnComplete([weakOld, weakNew, done = std::move(done)] {
      // A kept screen comes back fully opaque on its next show.
      if (auto s = weakOld.lock()) s->setAlpha(1);
      if (auto s = weakNew.lock()) s->setAlpha(1);
      done();
    });
    juggler->add(tween);
  };
}

}  // namespace platform::controls

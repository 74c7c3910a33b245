#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace app {

// The busy indicator: a ring of white dots on a dark backing, so that it shows
// on any page, on the classic overlay above the whole display list, scaled by
// fScale; the ring turns once every 0.5 s. It takes no touches; what keeps
// touches from the interface is Main's maskLayer, shown at the caller's alpha.
// It keeps no count: every show shows it and every hide hides it.
class InitLoading : public platform::display::Sprite {
 public:
  static constexpr double kTurnSeconds = 0.5;
  static constexpr double kDefaultMaskAlpha = 0.3;
  // What the server client asks for: blocks touches without dimming.
  static constexpr double kRequestMaskAlpha = 0.01;

  static void show(bool withMask = true, double alpha = kDefaultMaskAlpha);
  // Before any show it does nothing.
  static void hide(bool withMask = true);
  // The single indicator; null before the first show.
  static const std::shared_ptr<InitLoading>& instance();

  InitLoading();

  const std::shared_ptr<platform::display::Sprite>& loadingView() const { return loadingView_; }
  bool isTurning() const { return spin_ != nullptr; }

  std::string className() const override { return "InitLoading"; }

 private:
  void start();
  void stop();

  // The one indicator, held with the app's single instances; it leaves the screen when they end.
  struct Single;
  static std::shared_ptr<InitLoading>& single();
  std::shared_ptr<platform::display::DisplayObject> backing_;
  std::shared_ptr<platform::display::Sprite> loadingView_;
  std::shared_ptr<platform::display::Tween> spin_;
};

}  // namespace app

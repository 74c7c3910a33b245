#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/controls/Label.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace app {

// The short notice near the bottom of the screen: white text in a black
// rounded box, above everything on the stage at the moment it is shown; a long
// text wraps, so the box is never wider than the viewport less 40, and shows
// at most kMaxLines lines, the last ending in "…" when the text goes on. It
// fades in over 0.5 s, starts fading out 2 s after the show and has left the
// stage 2.5 s after the show. A new text starts the cycle again; the empty
// text hides it at once.
class BottomTip : public platform::display::Sprite {
 public:
  static constexpr double PADDING = 20;
  static constexpr double BOTTOM = 150;
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kStaySeconds = 2.0;  // counted from the show, fade-in included
  // A notice is read in two seconds: a server page or a long message shows its start only.
  static constexpr int kMaxLines = 5;
  // More than kMaxLines lines of the narrowest text hold; a longer text is cut before it is laid out.
  static constexpr std::size_t kMaxUnits = 600;

  static void show(const std::string& value);
  // The single notice; null before the first show.
  static const std::shared_ptr<BottomTip>& instance();

  BottomTip();

  const std::shared_ptr<platform::controls::Label>& label() const { return label_; }
  const std::shared_ptr<platform::display::Image>& background() const { return background_; }

  std::string className() const override { return "BottomTip"; }

 private:
  void showText(const std::string& value);
  void layoutFor(const std::string& value);
  // Sets the label's text, cut to kMaxLines lines.
  void setCutText(const std::string& value);
  void fadeOut();
  void cancelPending();

  // The one notice, held with the app's single instances; it leaves the screen when they end.
  struct Single;
  static std::shared_ptr<BottomTip>& single();
  std::shared_ptr<platform::controls::Label> label_;
  std::shared_ptr<platform::display::Image> background_;
  std::shared_ptr<platform::display::DelayedCall> pending_;
};

}  // namespace app

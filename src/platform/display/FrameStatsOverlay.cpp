/*
 * Shows the display's frame rate and draw-call count in a small text box. The constructor builds
 * the field and subscribes to the display's CHANGE event. After that, both the event handler and
 * the repeating timer go through update(), which sets the visibility, starts or cancels the timer
 * and refreshes the text.
 */
#include "platform/display/FrameStatsOverlay.h"

#include <cstdio>

#include "platform/display/Display.h"

namespace platform::display {
namespace {
constexpr double kTextSize = 10;
constexpr Color kTextColor = 0xFFFFFF;
constexpr Color kBoxColor = 0x000000;
}  // namespace

FrameStatsOverlay::FrameStatsOverlay(Display& display)
    : display_(display), field_(std::make_shared<ClassicTextField>()), timer_(display.scheduler()) {
  setName("stats");
  setScale(kScale);
  setTouchable(false);
  TextFormat f;
  f.size = kTextSize;
  f.color = kTextColor;
  field_->setDefaultTextFormat(f);
  field_->setMultiline(true);
  field_->setAutoSize(ClassicTextField::AutoSize::Left);
  field_->setBackground(true);
  field_->setBackgroundColor(kBoxColor);
  field_->setSelectable(false);
  addChild(field_);
  display.addEventListener(Event::CHANGE, this, &FrameStatsOverlay::onShowStatsChange);
  update();
}

std::shared_ptr<FrameStatsOverlay> FrameStatsOverlay::addTo(Display& display) {
  auto overlay = std::make_shared<FrameStatsOverlay>(display);
  display.overlay()->addChild(overlay);
  return overlay;
}

void FrameStatsOverlay::onShowStatsChange(Event&) { update(); }

void FrameStatsOverlay::update() {
  setVisible(display_.showStats());
  if (!display_.showStats()) {
    timer_.cancel();
    return;
  }
  // This also runs as the timer's own callback, so a timer that is already pending is kept and not
  // started over.
  if (!timer_.isPending()) timer_.replaceRepeating(kUpdateMs, [this] { update(); });
  const FrameStats& s = display_.stats();
  char text[64];
  std::snprintf(text, sizeof text, "FPS: %.1f\nDRW: %u", s.fps, unsigned(s.drawCalls));
  // Setting the same text again would repaint for nothing.
  if (field_->text() != text) field_->setText(text);
}

}  // namespace platform::display

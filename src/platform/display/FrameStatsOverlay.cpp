#include "platform/display/FrameStatsOverlay.h"

#include <cstdio>

#include "platform/display/Display.h"

namespace platform::display {
namespace {
constexpr double kTextSize = 10;
constexpr Color kTextColor = 0xFFFFFF;
constexpr Color kBoxColor = 0x000000;
}  // namespace

FrameStatsOverlay::FrameStatsOverlay(const Display& display)
    : display_(display), field_(std::make_shared<ClassicTextField>()) {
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
  addEventListener(Event::ENTER_FRAME, this, &FrameStatsOverlay::onEnterFrame);
  update();
}

std::shared_ptr<FrameStatsOverlay> FrameStatsOverlay::addTo(Display& display) {
  auto overlay = std::make_shared<FrameStatsOverlay>(display);
  display.overlay()->addChild(overlay);
  return overlay;
}

void FrameStatsOverlay::onEnterFrame(Event& e) {
  sinceUpdate_ += e.data().toNumber();
  if (sinceUpdate_ < kUpdateMs) return;
  sinceUpdate_ = 0;
  update();
}

void FrameStatsOverlay::update() {
  setVisible(display_.showStats());
  if (!display_.showStats()) return;
  const FrameStats& s = display_.stats();
  char text[64];
  std::snprintf(text, sizeof text, "FPS: %.1f\nDRW: %u", s.fps, unsigned(s.drawCalls));
  // Setting the same text again would repaint for nothing.
  if (field_->text() != text) field_->setText(text);
}

}  // namespace platform::display

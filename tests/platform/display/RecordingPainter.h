/*
 * Stands in for a real painter in tests by storing each draw call instead of producing pixels.
 * Tests render into it, then read the calls directly or through two lists of rectangles. PrintTo
 * sits in the namespace of Rect because GoogleTest finds it there by argument-dependent lookup.
 */
#pragma once

#include <ostream>
#include <vector>

#include "platform/display/Painter.h"

namespace platform::display {
// Readable rectangles in test failures.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace platform::display

namespace platform::display::testing {

// Keeps every draw call of a frame, so tests can see what an object painted
// and where.
class RecordingPainter : public Painter {
 public:
  enum class Kind { Fill, RoundedFill, Stroke, Texture };
  struct Call {
    Kind kind;
    Rect target;
    Rect source;  // textures only
    Color color = 0;
    // Points to the texture that was drawn without owning it, so it may be followed only while
    // that texture lives.
    const Texture* texture = nullptr;
    bool smoothing = false;
    RenderState state;
  };

  void fillRect(const RenderState& state, const Rect& rect, Color color) override {
    calls.push_back({Kind::Fill, rect, {}, color, nullptr, false, state});
  }
  // The unnamed number is not recorded, so tests cannot check it through this class.
  void fillRoundedRect(const RenderState& state, const Rect& rect, double, Color color) override {
    calls.push_back({Kind::RoundedFill, rect, {}, color, nullptr, false, state});
  }
  void strokeRect(const RenderState& state, const Rect& rect, double, Color color) override {
    calls.push_back({Kind::Stroke, rect, {}, color, nullptr, false, state});
  }
  void drawTexture(const RenderState& state, const Texture& texture, const Rect& source, const Rect& target,
                   bool smoothing) override {
    calls.push_back({Kind::Texture, target, source, 0, &texture, smoothing, state});
  }

  std::vector<Rect> targets() const {
    std::vector<Rect> out;
    for (const auto& c : calls) out.push_back(c.target);
    return out;
  }
  // Has one entry per call of whatever kind, empty for fills and strokes, so indexes match those
  // of targets().
  std::vector<Rect> sources() const {
    std::vector<Rect> out;
    for (const auto& c : calls) out.push_back(c.source);
    return out;
  }

  // Grows over successive renders until a test clears it.
  std::vector<Call> calls;
};

}  // namespace platform::display::testing

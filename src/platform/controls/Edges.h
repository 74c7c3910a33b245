#pragma once

namespace platform::controls {

// Four distances inward from the sides of a box, in the order paddings are
// written: top, right, bottom, left.
struct Edges {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;

  static constexpr Edges all(double v) { return {v, v, v, v}; }
  constexpr double horizontal() const { return left + right; }
  constexpr double vertical() const { return top + bottom; }
  friend constexpr bool operator==(const Edges&, const Edges&) = default;
};

}  // namespace platform::controls

#pragma once

#include <optional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/Painter.h"

namespace platform::display {

class DisplayObject;

// The vector drawing of a classic shape: rectangles and rounded rectangles,
// filled with the fill that was begun and outlined with the line style in
// force when each was drawn. Colours are 24-bit RGB with a separate alpha.
class Graphics {
 public:
  explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}

  void clear();
  void beginFill(Color rgb, double alpha = 1);
  void endFill();
  // A thickness of 0 or less (or none) draws no outline.
  void lineStyle(double thickness = 0, Color rgb = 0, double alpha = 1);
  void drawRect(double x, double y, double width, double height);
  // The corners are ellipses `ellipseWidth` across, as the classic drawing took them.
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth);

  // What the drawing covers, outlines included.
  Rect bounds() const;
  // Whether a point lies in a filled shape.
  bool hits(Point local) const;
  void render(Painter& painter, const RenderState& state) const;
  bool empty() const { return shapes_.empty(); }

 private:
  struct Line {
    double thickness;
    Color color;  // ARGB
  };
  struct Shape {
    Rect rect;
    double radius = 0;
    std::optional<Color> fill;  // ARGB
    std::optional<Line> line;
  };
  void add(Shape s);

  DisplayObject* owner_;
  std::optional<Color> fill_;
  std::optional<Line> line_;
  std::vector<Shape> shapes_;
};

}  // namespace platform::display

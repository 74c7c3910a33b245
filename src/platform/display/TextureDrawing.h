#pragma once

#include <array>

#include "platform/base/Geometry.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

// Drawing helpers shared by the textured display objects.
namespace platform::display::texturedrawing {

// The four edges (0, end of the first slice, start of the last slice, total)
// that cut a length into a fixed first slice, a stretched middle and a fixed
// last slice. When the length is shorter than the two fixed slices, they
// shrink in proportion and the middle is empty; no slice is ever negative.
std::array<double, 4> sliceEdges(double total, double first, double last);

// Draws the part `source` of a texture's logical picture (its frame, when it
// has one, so trimmed atlas entries keep their place) into `target`. The parts
// of `source` that the trimmed region does not cover stay empty.
void drawPart(Painter& painter, const RenderState& state, const Texture& texture, const Rect& source,
              const Rect& target, bool smoothing);

}  // namespace platform::display::texturedrawing

/*
 * Turns the stage and the overlay into JSON trees of what is shown. dumpObject finds the top of
 * the object's tree, and describe then recurses with that top as the common space, so each box is
 * measured there and mapped to device pixels in one step. Nothing in the tree is changed.
 */
#include "platform/display/DisplayTreeDump.h"

#include <cmath>

#include "platform/base/Geometry.h"
#include "platform/display/Display.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {
namespace {
// Two decimals: enough for layout checks, free of floating-point noise.
double tidy(double v) {
  // 12.346 becomes 12.35, and -0.001 rounds to a negative zero that the next line turns into 0.
  const double r = std::round(v * 100) / 100;
  return r == 0 ? 0.0 : r;  // no "-0"
}

// Looks at the object's own flags only. An object scaled to zero still counts as shown, though a
// container skips it when drawing.
bool isShown(const DisplayObject& o) { return o.visible() && o.alpha() > 0; }

nlohmann::ordered_json describe(const DisplayObject& o, const DisplayObject* space, const Matrix& toDevice) {
  // A stage is as large as its size, whatever its children cover.
  const auto* stage = dynamic_cast<const Stage*>(&o);
  const Rect b = toDevice.mapRect(stage ? Rect{0, 0, stage->stageWidth(), stage->stageHeight()} : o.getBounds(space));
  nlohmann::ordered_json j = {{"class", o.className()},
                      {"name", o.name()},
                      {"bounds", {{"x", tidy(b.x)}, {"y", tidy(b.y)}, {"width", tidy(b.width)}, {"height", tidy(b.height)}}}};
  if (const std::string text = o.visibleText(); !text.empty()) j["text"] = text;
  if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : c->children())
      if (isShown(*child)) children.push_back(describe(*child, space, toDevice));
    // Written even when empty, so a container can be told from a leaf.
    j["children"] = std::move(children);
  }
  return j;
}

// The stage's space stretched over the viewport, as the display paints it.
Matrix stageToDevice(const Display& display) {
  const Stage& stage = *display.stage();
  const Rect& vp = display.viewPort();
  // A stage 800 wide in a viewport 1600 wide at x 50 has scale 2, so stage x 100 lands on 250. A
  // stage without size keeps scale 1 rather than dividing by zero.
  const double sx = stage.stageWidth() > 0 ? vp.width / stage.stageWidth() : 1;
  const double sy = stage.stageHeight() > 0 ? vp.height / stage.stageHeight() : 1;
  return Matrix::scaling(sx, sy).then(Matrix::translation(vp.x, vp.y));
}
}  // namespace

nlohmann::ordered_json DisplayTreeDump::dumpObject(const DisplayObject& object, const Matrix& toDevice) {
  // Gives a JSON null, so "stage" and "overlay" stay present as keys when hidden.
  if (!isShown(object)) return nullptr;
  const DisplayObject* top = &object;
  while (top->parent()) top = top->parent();
  return describe(object, top, toDevice);
}

nlohmann::ordered_json DisplayTreeDump::dump(const Display& display) {
  return {{"stage", dumpObject(*display.stage(), stageToDevice(display))},
          {"overlay", dumpObject(*display.overlay(), Matrix{})}};
}

}  // namespace platform::display

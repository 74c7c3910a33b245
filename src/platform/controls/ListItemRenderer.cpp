/*
 * Holds a row's item, selected flag and pressed flag, and turns real changes to them into
 * invalidation flags for a later draw. Drawing commits the item before it measures, because new
 * data can change the children's bounds that give the row its size.
 */
#include "platform/controls/ListItemRenderer.h"

#include <algorithm>

namespace platform::controls {

ListItemRenderer::ListItemRenderer() { invalidate(); }

void ListItemRenderer::setData(runtime::Value data) {
  // An object whose fields changed is still the same reference, so handing it in again does not
  // invalidate the row.
  if (data_.strictEquals(data) && data_.type() == data.type()) return;
  data_ = std::move(data);
  invalidate(INVALIDATION_FLAG_DATA);
}

void ListItemRenderer::setIsSelected(bool selected) {
  if (isSelected_ == selected) return;
  isSelected_ = selected;
  invalidate(INVALIDATION_FLAG_SELECTED);
}

void ListItemRenderer::setIsPressed(bool pressed) {
  if (isPressed_ == pressed) return;
  isPressed_ = pressed;
  invalidate(INVALIDATION_FLAG_STATE);
}

display::DisplayObject* ListItemRenderer::hitTest(display::Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (display::DisplayObject* hit = Control::hitTest(local)) return hit;
  const bool inside = local.x >= 0 && local.y >= 0 && local.x < actualWidth() && local.y < actualHeight();
  return inside ? this : nullptr;
}

void ListItemRenderer::draw() {
  if (isInvalid(INVALIDATION_FLAG_DATA)) commitData();
  measureFromChildren();
}

void ListItemRenderer::measureFromChildren() {
  if (!std::isnan(explicitWidth()) && !std::isnan(explicitHeight())) {
    setSizeInternal(explicitWidth(), explicitHeight(), false);
    return;
  }
  // Starting from 0 measures from the row's origin: a child spanning x 10 to 60 gives a width of
  // 60, not 50. Hidden children add nothing.
  double right = 0, bottom = 0;
  for (const auto& child : children()) {
    if (!child->visible()) continue;
    const display::Rect b = child->getBounds(this);
    right = std::max(right, b.right());
    bottom = std::max(bottom, b.bottom());
  }
  setSizeInternal(valueOrMeasured(explicitWidth(), right), valueOrMeasured(explicitHeight(), bottom), false);
}

}  // namespace platform::controls

/*
 * Passes content calls on to the view port and measures that content for scrolling. A child added,
 * removed or resized, or a change in the layout, marks the layout flag. layoutContent() then
 * either lets the layout place the children or measures them where they stand.
 */
#include "platform/controls/ScrollContainer.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {

ScrollContainer::ScrollContainer() {
  // "added" and "removed" bubble up from any depth; only the view port's own children count.
  viewPort()->addEventListener(display::Event::ADDED, this, &ScrollContainer::onContentAdded);
  viewPort()->addEventListener(display::Event::REMOVED, this, &ScrollContainer::onContentRemoved);
}

ScrollContainer::~ScrollContainer() = default;

void ScrollContainer::addContentAt(std::shared_ptr<display::DisplayObject> child, int index) {
  viewPort()->addChildAt(std::move(child), index);
}

std::shared_ptr<display::DisplayObject> ScrollContainer::removeContent(display::DisplayObject* child, bool dispose) {
  return viewPort()->removeChild(child, dispose);
}

void ScrollContainer::removeAllContent(bool dispose) { viewPort()->removeChildren(0, -1, dispose); }

void ScrollContainer::setLayout(std::shared_ptr<Layout> layout) {
  if (layout == layout_) return;
  // Without this a replaced layout that lives on elsewhere would keep invalidating this container.
  if (layout_) layout_->removeListenersOf(this);
  layout_ = std::move(layout);
  if (layout_) layout_->addEventListener(display::Event::CHANGE, this, &ScrollContainer::onLayoutChange);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollContainer::onLayoutChange(display::Event&) { invalidate(INVALIDATION_FLAG_LAYOUT); }

void ScrollContainer::onContentAdded(display::Event& e) {
  auto* child = dynamic_cast<display::DisplayObject*>(e.target());
  if (!child || child->parent() != viewPort().get()) return;
  child->addEventListener(display::Event::RESIZE, this, &ScrollContainer::onChildResize);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollContainer::onContentRemoved(display::Event& e) {
  auto* child = dynamic_cast<display::DisplayObject*>(e.target());
  // The parent check works only while a child being removed still has its parent.
  if (!child || child->parent() != viewPort().get()) return;
  child->removeEventListener(display::Event::RESIZE, this, &ScrollContainer::onChildResize);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollContainer::onChildResize(display::Event&) {
  // Resizes caused by the layout pass itself are ignored, or each pass would ask for another.
  if (!layingOut_) invalidate(INVALIDATION_FLAG_LAYOUT);
}

LayoutResult ScrollContainer::layoutContent(const LayoutBounds& bounds) {
  layingOut_ = true;
  std::vector<display::DisplayObject*> items;
  items.reserve(viewPort()->children().size());
  for (const auto& child : viewPort()->children()) items.push_back(child.get());
  LayoutResult r;
  if (layout_) {
    r = layout_->layout(items, bounds);
  } else {
    // Children stay where they are; the content reaches as far as they do.
    double right = 0, bottom = 0;
    for (auto* item : items) {
      // Validated first, so the bounds below reflect the control's current size.
      if (auto* control = dynamic_cast<Control*>(item)) control->validate();
      const display::Rect b = item->getBounds(viewPort().get());
      right = std::max(right, b.right());
      bottom = std::max(bottom, b.bottom());
    }
    auto fit = [](double explicitSize, double content, double lo, double hi) {
      // With no explicit size, content of 500 and limits 0 to 320 give a view port of 320, while
      // the content size stays 500. The inner max keeps the clamp range valid: with a minimum of
      // 100 and a maximum of 50, the result is 100.
      return std::isnan(explicitSize) ? std::clamp(content, lo, std::max(lo, hi)) : explicitSize;
    };
    r.contentWidth = right;
    r.contentHeight = bottom;
    r.viewPortWidth = fit(bounds.explicitWidth, right, bounds.minWidth, bounds.maxWidth);
    r.viewPortHeight = fit(bounds.explicitHeight, bottom, bounds.minHeight, bounds.maxHeight);
  }
  layingOut_ = false;
  return r;
}

}  // namespace platform::controls

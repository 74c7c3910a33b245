#pragma once

#include <limits>
#include <vector>

#include "platform/base/EventDispatcher.h"
#include "platform/controls/VirtualItemSizes.h"
#include "platform/display/DisplayObject.h"

namespace platform::controls {

namespace display = platform::display;

// What a scroller tells its layout: the view port's size when it has one
// (NaN when the view port takes the content's size), the limits of that size,
// and where the content is scrolled to.
struct LayoutBounds {
  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

  double explicitWidth = kUnset;
  double explicitHeight = kUnset;
  double minWidth = 0;
  double minHeight = 0;
  double maxWidth = kNoLimit;
  double maxHeight = kNoLimit;
  double scrollX = 0;
  double scrollY = 0;
};

// What a layout tells its scroller: how large the content is and how large the
// view port is then.
struct LayoutResult {
  double contentWidth = 0;
  double contentHeight = 0;
  double viewPortWidth = 0;
  double viewPortHeight = 0;
};

// The indices [begin, end) a virtual layout shows at a scroll position.
struct IndexRange {
  int begin = 0;
  int end = 0;
  int size() const { return end - begin; }
  bool contains(int i) const { return i >= begin && i < end; }
};

// Places the items of a list or a scroll container. Every layout places a
// given set of display objects (layout()); a layout that supports it can also
// work virtually for a list, placing items by index with only the ones in view
// having a display object, from the sizes the list measured. A change of a
// property dispatches "change" so that its owner lays out again.
class Layout : public display::EventDispatcher {
 public:
  // Whether a list makes rows only for the items in view (and reuses them).
  bool useVirtualLayout() const { return useVirtualLayout_; }
  void setUseVirtualLayout(bool on);
  // Whether the content scrolls sideways (a horizontal or paged layout).
  virtual bool scrollsHorizontally() const = 0;
  // Whether items may differ in size in a virtual layout (sizes measured by
  // index are used), or all take the typical size.
  virtual bool hasVariableItemDimensions() const { return false; }

  // Sizes (where the layout stretches them), validates and places every item.
  virtual LayoutResult layout(const std::vector<display::DisplayObject*>& items, const LayoutBounds& bounds) = 0;

  // Virtual layouts. The content and view port size for `count` items.
  virtual LayoutResult measureVirtual(int count, const VirtualItemSizes& sizes, const LayoutBounds& bounds) const = 0;
  // The items that show in the view port at a scroll position.
  virtual IndexRange visibleRange(int count, const VirtualItemSizes& sizes, const LayoutResult& viewPort,
                                  double scrollX, double scrollY) const = 0;
  // Gives the item that sets the typical size what the layout imposes on it
  // before the view port is known (a stretched width); nothing by default.
  virtual void sizeTypicalItem(display::DisplayObject& item, const LayoutBounds& bounds) const {
    (void)item;
    (void)bounds;
  }
  // Gives an item the size the layout imposes, before the list measures it.
  virtual void sizeVirtualItem(display::DisplayObject& item, const VirtualItemSizes& sizes,
                               const LayoutResult& viewPort) const = 0;
  // Places one measured item at its index.
  virtual void placeVirtualItem(display::DisplayObject& item, int index, int count, const VirtualItemSizes& sizes,
                                const LayoutResult& viewPort) const = 0;

  std::string className() const override { return "Layout"; }

 protected:
  // Tells the owner to lay out again.
  void changed();
  // Draws a control now so that its size is current; other objects have theirs.
  static void validateItem(display::DisplayObject& item);
  template <class T>
  void set(T& field, T value) {
    if (field == value) return;
    field = value;
    changed();
  }

 private:
  bool useVirtualLayout_ = false;
};

}  // namespace platform::controls

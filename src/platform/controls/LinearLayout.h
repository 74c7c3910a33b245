#pragma once

#include "platform/controls/Layout.h"
#include "platform/controls/LayoutAlign.h"
#include "platform/controls/Padded.h"

namespace platform::controls {

// Items one after another along one axis with a gap between them, inside
// paddings: the common ground of VerticalLayout and HorizontalLayout. Across
// the axis items are aligned or stretched (Justify); along it the block of
// items is aligned when it is shorter than the view port.
class LinearLayout : public Layout, public Padded {
 public:
  double gap() const { return gap_; }
  void setGap(double v) { set(gap_, v); }
  HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
  void setHorizontalAlign(HorizontalAlign a) { set(horizontalAlign_, a); }
  VerticalAlign verticalAlign() const { return verticalAlign_; }
  void setVerticalAlign(VerticalAlign a) { set(verticalAlign_, a); }
  // In a virtual layout, rows of different sizes are placed by their measured
  // sizes (rows not measured yet count at the typical size).
  bool hasVariableItemDimensions() const override { return hasVariableItemDimensions_; }
  void setHasVariableItemDimensions(bool on) { set(hasVariableItemDimensions_, on); }

  bool scrollsHorizontally() const override { return horizontal_; }
  LayoutResult layout(const std::vector<display::DisplayObject*>& items, const LayoutBounds& bounds) override;
  LayoutResult measureVirtual(int count, const VirtualItemSizes& sizes, const LayoutBounds& bounds) const override;
  IndexRange visibleRange(int count, const VirtualItemSizes& sizes, const LayoutResult& viewPort, double scrollX,
                          double scrollY) const override;
  void sizeTypicalItem(display::DisplayObject& item, const LayoutBounds& bounds) const override;
  void sizeVirtualItem(display::DisplayObject& item, const VirtualItemSizes& sizes,
                       const LayoutResult& viewPort) const override;
  void placeVirtualItem(display::DisplayObject& item, int index, int count, const VirtualItemSizes& sizes,
                        const LayoutResult& viewPort) const override;

 protected:
  explicit LinearLayout(bool horizontal) : horizontal_(horizontal) {}

 private:
  void paddingChanged() override { changed(); }

  // The layout in terms of its own axis: "main" runs along it, "cross" across.
  struct Frame;
  Frame frame() const;
  double mainOffsetOf(int index, const VirtualItemSizes& sizes) const;

  bool horizontal_;
  double gap_ = 0;
  HorizontalAlign horizontalAlign_ = HorizontalAlign::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  bool hasVariableItemDimensions_ = false;
};

}  // namespace platform::controls

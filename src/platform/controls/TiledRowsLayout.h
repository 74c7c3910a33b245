#pragma once

#include "platform/controls/Layout.h"
#include "platform/controls/LayoutAlign.h"
#include "platform/controls/Padded.h"

namespace platform::controls {

// Items as equal tiles in rows, as many to a row as fit the width. Tiles take
// the size of the largest item (the typical one in a virtual layout), square
// unless told otherwise. With horizontal paging, the tiles fill pages one view
// port wide, laid side by side, so that a list snapping to pages shows one page
// at a time (a picture carousel: one view-port-sized tile per page).
class TiledRowsLayout : public Layout, public Padded {
 public:
  enum class Paging { None, Horizontal };

  Paging paging() const { return paging_; }
  void setPaging(Paging p) { set(paging_, p); }
  double horizontalGap() const { return horizontalGap_; }
  double verticalGap() const { return verticalGap_; }
  void setHorizontalGap(double v) { set(horizontalGap_, v); }
  void setVerticalGap(double v) { set(verticalGap_, v); }
  // Both gaps.
  void setGap(double v);
  bool useSquareTiles() const { return useSquareTiles_; }
  void setUseSquareTiles(bool on) { set(useSquareTiles_, on); }
  // Columns per row; 0 means as many as fit.
  int requestedColumnCount() const { return requestedColumnCount_; }
  void setRequestedColumnCount(int n) { set(requestedColumnCount_, std::max(0, n)); }
  // Where the block of tiles stands in the view port (in each page when paging).
  HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
  void setHorizontalAlign(HorizontalAlign a) { set(horizontalAlign_, a); }
  VerticalAlign verticalAlign() const { return verticalAlign_; }
  void setVerticalAlign(VerticalAlign a) { set(verticalAlign_, a); }
  // Where an item stands in its tile, or stretched over it (Justify).
  HorizontalAlign tileHorizontalAlign() const { return tileHorizontalAlign_; }
  void setTileHorizontalAlign(HorizontalAlign a) { set(tileHorizontalAlign_, a); }
  VerticalAlign tileVerticalAlign() const { return tileVerticalAlign_; }
  void setTileVerticalAlign(VerticalAlign a) { set(tileVerticalAlign_, a); }

  bool scrollsHorizontally() const override { return paging_ == Paging::Horizontal; }
  LayoutResult layout(const std::vector<display::DisplayObject*>& items, const LayoutBounds& bounds) override;
  LayoutResult measureVirtual(int count, const VirtualItemSizes& sizes, const LayoutBounds& bounds) const override;
  IndexRange visibleRange(int count, const VirtualItemSizes& sizes, const LayoutResult& viewPort, double scrollX,
                          double scrollY) const override;
  void sizeVirtualItem(display::DisplayObject& item, const VirtualItemSizes& sizes,
                       const LayoutResult& viewPort) const override;
  void placeVirtualItem(display::DisplayObject& item, int index, int count, const VirtualItemSizes& sizes,
                        const LayoutResult& viewPort) const override;

  std::string className() const override { return "TiledRowsLayout"; }

 private:
  void paddingChanged() override { changed(); }

  struct Grid;
  Grid grid(int count, double tileWidth, double tileHeight, const LayoutBounds& bounds) const;
  Grid grid(int count, const VirtualItemSizes& sizes, const LayoutResult& viewPort) const;
  VirtualItemSizes::Size tileOf(double width, double height) const;
  void sizeInTile(display::DisplayObject& item, const Grid& g) const;
  void place(display::DisplayObject& item, int index, const Grid& g) const;

  Paging paging_ = Paging::None;
  double horizontalGap_ = 0, verticalGap_ = 0;
  bool useSquareTiles_ = true;
  int requestedColumnCount_ = 0;
  HorizontalAlign horizontalAlign_ = HorizontalAlign::Center;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  HorizontalAlign tileHorizontalAlign_ = HorizontalAlign::Center;
  VerticalAlign tileVerticalAlign_ = VerticalAlign::Middle;
};

}  // namespace platform::controls

/*
 * Lays out a row or a column with one set of code: frame() maps widths, heights, paddings and
 * alignments to a main and a cross axis, and the rest computes in those terms. layout() handles
 * real objects in one go: cross sizes, validation, totals, then positions. The virtual path is
 * split into steps a list calls in order: measureVirtual() for the sizes, visibleRange() for the
 * indices, sizeVirtualItem() for the imposed cross size and placeVirtualItem() for the position.
 * Alignment needs the view port's size, so measuring comes before placing in both.
 */
#include "platform/controls/LinearLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {
namespace {

// Where an item goes within the room it has: at the start, the centre or the
// end, or stretched over it.
enum class Place { Start, Center, End, Stretch };

// The share of the free room that goes in front of an item. With 40 free, Center puts 20 there,
// End all 40, Start and Stretch nothing.
double factorOf(Place p) { return p == Place::Center ? 0.5 : p == Place::End ? 1.0 : 0.0; }

Place placeOf(HorizontalAlign a) {
  switch (a) {
    case HorizontalAlign::Left: return Place::Start;
    case HorizontalAlign::Center: return Place::Center;
    case HorizontalAlign::Right: return Place::End;
    case HorizontalAlign::Justify: return Place::Stretch;
  }
  return Place::Start;
}

Place placeOf(VerticalAlign a) {
  switch (a) {
    case VerticalAlign::Top: return Place::Start;
    case VerticalAlign::Middle: return Place::Center;
    case VerticalAlign::Bottom: return Place::End;
    case VerticalAlign::Justify: return Place::Stretch;
  }
  return Place::Start;
}

// std::clamp needs lo <= hi, so hi is raised to lo and the minimum wins: clampTo(50, 100, 80)
// gives 100.
double clampTo(double v, double lo, double hi) { return std::clamp(v, lo, std::max(lo, hi)); }

}  // namespace

// One layout's settings seen along its own axis, built afresh for each call. frame() fills the
// fields by position, so their order here must match the lists there.
struct LinearLayout::Frame {
  bool horizontal;
  double gap;
  double mainStart, mainEnd, crossStart, crossEnd;  // paddings
  Place mainPlace, crossPlace;

  double main(const display::DisplayObject& o) const { return horizontal ? o.width() : o.height(); }
  double cross(const display::DisplayObject& o) const { return horizontal ? o.height() : o.width(); }
  double main(const VirtualItemSizes::Size& s) const { return horizontal ? s.width : s.height; }
  double cross(const VirtualItemSizes::Size& s) const { return horizontal ? s.height : s.width; }
  void setMainPosition(display::DisplayObject& o, double v) const { horizontal ? o.setX(v) : o.setY(v); }
  void setCrossPosition(display::DisplayObject& o, double v) const { horizontal ? o.setY(v) : o.setX(v); }
  void setCrossSize(display::DisplayObject& o, double v) const { horizontal ? o.setHeight(v) : o.setWidth(v); }

  double explicitMain(const LayoutBounds& b) const { return horizontal ? b.explicitWidth : b.explicitHeight; }
  double explicitCross(const LayoutBounds& b) const { return horizontal ? b.explicitHeight : b.explicitWidth; }
  // An explicit size is taken as it stands; only a measured one is held between the limits.
  // Content 500 high under a maxHeight of 300 gets a view port of 300 in a column.
  double measuredMain(const LayoutBounds& b, double content) const {
    const double e = explicitMain(b);
    if (!std::isnan(e)) return e;
    return horizontal ? clampTo(content, b.minWidth, b.maxWidth) : clampTo(content, b.minHeight, b.maxHeight);
  }
  double measuredCross(const LayoutBounds& b, double content) const {
    const double e = explicitCross(b);
    if (!std::isnan(e)) return e;
    return horizontal ? clampTo(content, b.minHeight, b.maxHeight) : clampTo(content, b.minWidth, b.maxWidth);
  }
  double crossPaddings() const { return crossStart + crossEnd; }
  // Gaps lie between items only, and an empty layout has none rather than minus one. Three items
  // of 20, a gap of 5 and paddings of 10 at both ends make 10 + 60 + 10 + 10 = 90.
  double mainTotal(double sizes, int count) const {
    return mainStart + sizes + gap * std::max(0, count - 1) + mainEnd;
  }

  double viewMain(const LayoutResult& r) const { return horizontal ? r.viewPortWidth : r.viewPortHeight; }
  double viewCross(const LayoutResult& r) const { return horizontal ? r.viewPortHeight : r.viewPortWidth; }
  double contentMain(const LayoutResult& r) const { return horizontal ? r.contentWidth : r.contentHeight; }
  // Where the block of items starts along the axis, when it is shorter than the view port.
  double blockOffset(const LayoutResult& r) const {
    // Content longer than the view port starts at 0, since centring it would push the first items
    // to negative positions. Stretch has factor 0, so Justify along the axis acts like Start.
    const double room = viewMain(r) - contentMain(r);
    return room > 0 ? room * factorOf(mainPlace) : 0;
  }
  double crossPosition(double itemCross, double innerCross) const {
    if (crossPlace == Place::Stretch) return crossStart;
    // The room excludes the paddings: with a padding of 10, a room of 100 and an item of 40,
    // Center gives 10 + 60 * 0.5 = 40.
    return crossStart + (innerCross - itemCross) * factorOf(crossPlace);
  }
  LayoutResult result(double contentMain, double contentCross, double viewMain, double viewCross) const {
    if (horizontal) return {contentMain, contentCross, viewMain, viewCross};
    return {contentCross, contentMain, viewCross, viewMain};
  }
};

// In a row the horizontal alignment places the block and the vertical one each item; in a column
// they swap roles, together with the paddings.
LinearLayout::Frame LinearLayout::frame() const {
  if (horizontal_)
    return {true, gap_, paddingLeft(), paddingRight(), paddingTop(), paddingBottom(),
            placeOf(horizontalAlign_), placeOf(verticalAlign_)};
  return {false, gap_, paddingTop(), paddingBottom(), paddingLeft(), paddingRight(),
          placeOf(verticalAlign_), placeOf(horizontalAlign_)};
}

LayoutResult LinearLayout::layout(const std::vector<display::DisplayObject*>& items, const LayoutBounds& bounds) {
  const Frame f = frame();
  const bool stretch = f.crossPlace == Place::Stretch;
  const double explicitCross = f.explicitCross(bounds);
  // Stays NaN while the cross size is unknown, which the check after the first loop relies on.
  // std::max(0.0, NaN) would give 0 and lose that.
  double innerCross = std::isnan(explicitCross) ? explicitCross : std::max(0.0, explicitCross - f.crossPaddings());

  double widest = 0;
  for (auto* item : items) {
    // Stretched before validation, because an item's main size can depend on its cross size, as a
    // wrapped label's height does on its width.
    if (stretch && !std::isnan(innerCross)) f.setCrossSize(*item, innerCross);
    validateItem(*item);
    widest = std::max(widest, f.cross(*item));
  }
  const double viewCross = f.measuredCross(bounds, widest + f.crossPaddings());
  if (std::isnan(innerCross)) {
    innerCross = std::max(0.0, viewCross - f.crossPaddings());
    // Stretched items measured at their own size first; now they take the view port's.
    if (stretch)
      for (auto* item : items) {
        f.setCrossSize(*item, innerCross);
        // Needed before the main sizes are added up, since the new cross size may have changed
        // them.
        validateItem(*item);
      }
  }

  double sizes = 0;
  for (auto* item : items) sizes += f.main(*item);
  const double total = f.mainTotal(sizes, int(items.size()));
  const double viewMain = f.measuredMain(bounds, total);
  // Across the axis the content is at least as large as the view port, and larger when an item
  // needs it: a view port of 100 with an item of 130 and paddings of 5 each gives 140.
  const LayoutResult result = f.result(total, std::max(viewCross, widest + f.crossPaddings()), viewMain, viewCross);

  double position = f.mainStart + f.blockOffset(result);
  for (auto* item : items) {
    f.setMainPosition(*item, position);
    f.setCrossPosition(*item, f.crossPosition(f.cross(*item), innerCross));
    position += f.main(*item) + gap_;
  }
  return result;
}

LayoutResult LinearLayout::measureVirtual(int count, const VirtualItemSizes& sizes, const LayoutBounds& bounds) const {
  const Frame f = frame();
  const auto typical = sizes.typical();
  const double sum = hasVariableItemDimensions_ ? sizes.sumBefore(count, horizontal_) : count * f.main(typical);
  const double total = f.mainTotal(sum, count);
  // The typical item alone decides the cross size here; a wider row elsewhere does not widen the
  // content.
  const double crossNeed = f.cross(typical) + f.crossPaddings();
  const double viewCross = f.measuredCross(bounds, crossNeed);
  return f.result(total, std::max(viewCross, crossNeed), f.measuredMain(bounds, total), viewCross);
}

IndexRange LinearLayout::visibleRange(int count, const VirtualItemSizes& sizes, const LayoutResult& viewPort,
                                      double scrollX, double scrollY) const {
  if (count <= 0) return {};
  const Frame f = frame();
  if (f.contentMain(viewPort) <= f.viewMain(viewPort)) return {0, count};
  const double scroll = horizontal_ ? scrollX : scrollY;
  // Measured from the first item's edge, so it is negative while the leading padding is still in
  // view.
  const double start = scroll - f.mainStart;
  const double end = start + f.viewMain(viewPort);
  int first = 0, last = 0;
  if (hasVariableItemDimensions_ && sizes.count() >= count) {
    first = std::max(0, sizes.indexAt(start, gap_, horizontal_));
    // The last item that starts before the view port's far edge.
    last = sizes.indexAt(std::nextafter(end, -1e300), gap_, horizontal_) + 1;
  } else {
    // Rows of no size would all be in view; a step of one keeps the count finite.
    const double step = std::max(f.main(sizes.typical()) + gap_, 1.0);
    // Rows of 30 with a gap of 5 make a step of 35. Without padding, a scroll of 100 and a view
    // port of 200 give floor(2.86) = 2 and ceil(8.57) = 9, so rows 2 to 8.
    first = int(std::floor(start / step));
    last = int(std::ceil(end / step));
  }
  // Leaves at least one row in the range even when scrolled past either end. The early return for
  // an empty list keeps both pairs of bounds in order.
  first = std::clamp(first, 0, count - 1);
  last = std::clamp(last, first + 1, count);
  return {first, last};
}

void LinearLayout::sizeTypicalItem(display::DisplayObject& item, const LayoutBounds& bounds) const {
  const Frame f = frame();
  const double cross = f.explicitCross(bounds);
  // With no explicit cross size the item keeps its own, from which measureVirtual() then derives
  // the view port.
  if (f.crossPlace == Place::Stretch && !std::isnan(cross)) f.setCrossSize(item, std::max(0.0, cross - f.crossPaddings()));
}

void LinearLayout::sizeVirtualItem(display::DisplayObject& item, const VirtualItemSizes& sizes,
                                   const LayoutResult& viewPort) const {
  (void)sizes;
  const Frame f = frame();
  if (f.crossPlace == Place::Stretch) f.setCrossSize(item, std::max(0.0, f.viewCross(viewPort) - f.crossPaddings()));
}

double LinearLayout::mainOffsetOf(int index, const VirtualItemSizes& sizes) const {
  const double before = hasVariableItemDimensions_ ? sizes.sumBefore(index, horizontal_)
                                                   : index * (horizontal_ ? sizes.typical().width : sizes.typical().height);
  // Excludes the leading padding and the block offset, which the caller adds. Index 3 with rows of
  // 30 and a gap of 5 is at 90 + 15 = 105.
  return before + index * gap_;
}

void LinearLayout::placeVirtualItem(display::DisplayObject& item, int index, int count, const VirtualItemSizes& sizes,
                                    const LayoutResult& viewPort) const {
  (void)count;
  const Frame f = frame();
  // Depends on the sizes of the rows before this one, so rows are placed once measuring is done.
  // The cross position below reads the item's own size, which must be current too.
  f.setMainPosition(item, f.mainStart + f.blockOffset(viewPort) + mainOffsetOf(index, sizes));
  const double innerCross = std::max(0.0, f.viewCross(viewPort) - f.crossPaddings());
  f.setCrossPosition(item, f.crossPosition(f.cross(item), innerCross));
}

}  // namespace platform::controls

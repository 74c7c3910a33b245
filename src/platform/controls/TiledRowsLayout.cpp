/*
 * Arranges items in equal tiles, filling each row before the next, either as one block or as pages
 * side by side. Real and virtual layout share the same two steps: grid() settles the columns,
 * pages and sizes, and place() turns an index into a position. Real layout takes the tile from the
 * largest item, virtual layout from the typical size. The virtual calls that follow measuring
 * rebuild the grid from the result they are handed, so no grid is kept between calls.
 */
#include "platform/controls/TiledRowsLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {
namespace {

// std::clamp needs its bounds in order; raising the upper one lets the minimum win, so 50 between
// 80 and 60 gives 80.
double clampTo(double v, double lo, double hi) { return std::clamp(v, lo, std::max(lo, hi)); }

// The share of the free space that goes before the content; Left and Justify put none there.
double factorOf(HorizontalAlign a) {
  return a == HorizontalAlign::Center ? 0.5 : a == HorizontalAlign::Right ? 1.0 : 0.0;
}
double factorOf(VerticalAlign a) { return a == VerticalAlign::Middle ? 0.5 : a == VerticalAlign::Bottom ? 1.0 : 0.0; }

// How many tiles of `tile` fit in `room` with `gap` between them (at least one).
int fitting(double room, double tile, double gap) {
  // Keeps the division below from a zero or negative step, which a negative gap can cause.
  if (tile + gap <= 0) return 1;
  // One gap is added to the room because n tiles have only n - 1 gaps: tiles of 100 with gaps of
  // 10 in 320 give 330 / 110 = 3. Room smaller than a tile still gives one.
  return std::max(1, int(std::floor((room + gap) / (tile + gap))));
}

}  // namespace

// The tiles of one layout pass: their size, how they fill rows (and pages),
// and the view port and content sizes that result.
struct TiledRowsLayout::Grid {
  int count = 0;
  double tileWidth = 0, tileHeight = 0;
  int columns = 1;
  int rowsPerPage = 0;  // paging only
  int perPage = 0;      // paging only
  LayoutResult result;
};

void TiledRowsLayout::setGap(double v) {
  if (horizontalGap_ == v && verticalGap_ == v) return;
  horizontalGap_ = verticalGap_ = v;
  changed();
}

VirtualItemSizes::Size TiledRowsLayout::tileOf(double width, double height) const {
  if (useSquareTiles_) width = height = std::max(width, height);
  return {width, height};
}

// A NaN explicit size means that side is unset and is worked out from the tiles, within the
// minimum and maximum.
TiledRowsLayout::Grid TiledRowsLayout::grid(int count, double tileWidth, double tileHeight,
                                            const LayoutBounds& b) const {
  Grid g;
  g.count = count;
  g.tileWidth = tileWidth;
  g.tileHeight = tileHeight;
  const double padX = padding().horizontal(), padY = padding().vertical();
  // The lower limit of zero keeps an empty block from getting a negative gap.
  auto blockWidth = [&](int columns) { return columns * tileWidth + std::max(0, columns - 1) * horizontalGap_; };
  auto blockHeight = [&](int rows) { return rows * tileHeight + std::max(0, rows - 1) * verticalGap_; };

  if (paging_ == Paging::Horizontal) {
    // With no explicit size, a page is as large as one tile and its padding, then brought within
    // the bounds.
    const double viewWidth = std::isnan(b.explicitWidth) ? clampTo(tileWidth + padX, b.minWidth, b.maxWidth)
                                                         : b.explicitWidth;
    const double viewHeight = std::isnan(b.explicitHeight) ? clampTo(tileHeight + padY, b.minHeight, b.maxHeight)
                                                           : b.explicitHeight;
    g.columns = requestedColumnCount_ > 0 ? requestedColumnCount_
                                          : fitting(viewWidth - padX, tileWidth, horizontalGap_);
    g.rowsPerPage = fitting(viewHeight - padY, tileHeight, verticalGap_);
    g.perPage = g.columns * g.rowsPerPage;
    // Rounds up, so 13 items at 6 per page make 3 pages; no items still make one.
    const int pages = std::max(1, (count + g.perPage - 1) / g.perPage);
    g.result = {pages * viewWidth, viewHeight, viewWidth, viewHeight};
    return g;
  }

  if (requestedColumnCount_ > 0) {
    g.columns = requestedColumnCount_;
  } else if (!std::isnan(b.explicitWidth)) {
    g.columns = fitting(b.explicitWidth - padX, tileWidth, horizontalGap_);
  } else if (std::isfinite(b.maxWidth)) {
    // Columns are limited to the item count, so 3 items where 5 would fit make a block of 3.
    g.columns = std::min(std::max(count, 1), fitting(b.maxWidth - padX, tileWidth, horizontalGap_));
  } else {
    // With no limit on the width, everything goes into a single row.
    g.columns = std::max(count, 1);
  }
  const int rows = (count + g.columns - 1) / g.columns;
  // Columns that no item reaches add nothing to the width.
  const int used = std::max(1, std::min(g.columns, count));
  const double contentHeight = padY + blockHeight(rows);
  const double viewWidth = std::isnan(b.explicitWidth) ? clampTo(blockWidth(used) + padX, b.minWidth, b.maxWidth)
                                                       : b.explicitWidth;
  const double viewHeight = std::isnan(b.explicitHeight) ? clampTo(contentHeight, b.minHeight, b.maxHeight)
                                                         : b.explicitHeight;
  // A requested column count can be wider than the view port; the content width then exceeds it.
  g.result = {std::max(viewWidth, blockWidth(used) + padX), contentHeight, viewWidth, viewHeight};
  return g;
}

// Feeds a measured view port back in as explicit sizes, then takes over the measured content
// sizes; when paging, the height stays the page's own.
TiledRowsLayout::Grid TiledRowsLayout::grid(int count, const VirtualItemSizes& sizes,
                                            const LayoutResult& viewPort) const {
  LayoutBounds b;
  b.explicitWidth = viewPort.viewPortWidth;
  b.explicitHeight = viewPort.viewPortHeight;
  const auto tile = tileOf(sizes.typical().width, sizes.typical().height);
  Grid g = grid(count, tile.width, tile.height, b);
  g.result.contentHeight = paging_ == Paging::Horizontal ? g.result.contentHeight : viewPort.contentHeight;
  g.result.contentWidth = viewPort.contentWidth;
  return g;
}

// Only a justified side is changed; otherwise the item keeps its size and is aligned inside the
// tile.
void TiledRowsLayout::sizeInTile(display::DisplayObject& item, const Grid& g) const {
  if (tileHorizontalAlign_ == HorizontalAlign::Justify) item.setWidth(g.tileWidth);
  if (tileVerticalAlign_ == VerticalAlign::Justify) item.setHeight(g.tileHeight);
}

void TiledRowsLayout::place(display::DisplayObject& item, int index, const Grid& g) const {
  const auto& r = g.result;
  const double stepX = g.tileWidth + horizontalGap_, stepY = g.tileHeight + verticalGap_;
  int column = 0, row = 0, usedColumns = 0, usedRows = 0;
  double pageX = 0, roomWidth = 0, roomHeight = 0;
  if (paging_ == Paging::Horizontal) {
    // With 3 columns and 6 tiles per page, index 8 is on page 1 at place 2, so column 2 of row 0.
    const int page = index / g.perPage, within = index % g.perPage;
    // The last page may be short: of 13 items at 6 per page, page 2 holds one, and the block is
    // aligned by that count.
    const int onPage = std::min(g.perPage, g.count - page * g.perPage);
    column = within % g.columns;
    row = within / g.columns;
    usedColumns = std::min(g.columns, onPage);
    usedRows = (onPage + g.columns - 1) / g.columns;
    pageX = page * r.viewPortWidth;
    roomHeight = r.viewPortHeight - paddingTop() - paddingBottom();
  } else {
    column = index % g.columns;
    row = index / g.columns;
    // Counts the columns of a full row, so a short last row lines up with the rows above instead
    // of being aligned by itself.
    usedColumns = std::min(g.columns, g.count);
    usedRows = (g.count + g.columns - 1) / g.columns;
    roomHeight = std::max(0.0, r.viewPortHeight - paddingTop() - paddingBottom());
  }
  roomWidth = r.viewPortWidth - paddingLeft() - paddingRight();
  const double blockWidth = usedColumns * g.tileWidth + std::max(0, usedColumns - 1) * horizontalGap_;
  const double blockHeight = usedRows * g.tileHeight + std::max(0, usedRows - 1) * verticalGap_;
  // A block larger than its room starts at the padding, so its beginning is not pushed out of
  // view. With 400 of room, a centred block of 320 moves in by 40.
  const double originX = pageX + paddingLeft() + std::max(0.0, roomWidth - blockWidth) * factorOf(horizontalAlign_);
  const double originY = paddingTop() + std::max(0.0, roomHeight - blockHeight) * factorOf(verticalAlign_);
  // Reads the item's current width, so the item must have its final size before it is placed.
  const double inTileX = tileHorizontalAlign_ == HorizontalAlign::Justify
                             ? 0
                             : (g.tileWidth - item.width()) * factorOf(tileHorizontalAlign_);
  const double inTileY =
      tileVerticalAlign_ == VerticalAlign::Justify ? 0 : (g.tileHeight - item.height()) * factorOf(tileVerticalAlign_);
  item.setPosition(originX + column * stepX + inTileX, originY + row * stepY + inTileY);
}

LayoutResult TiledRowsLayout::layout(const std::vector<display::DisplayObject*>& items, const LayoutBounds& bounds) {
  double widest = 0, tallest = 0;
  for (auto* item : items) {
    // Brings the item's size up to date before it is measured for the tile.
    validateItem(*item);
    widest = std::max(widest, item->width());
    tallest = std::max(tallest, item->height());
  }
  const auto tile = tileOf(widest, tallest);
  const Grid g = grid(int(items.size()), tile.width, tile.height, bounds);
  for (std::size_t i = 0; i < items.size(); ++i) {
    sizeInTile(*items[i], g);
    // Justifying may have resized the item, so it is validated again before place() reads its
    // size.
    validateItem(*items[i]);
    place(*items[i], int(i), g);
  }
  return g.result;
}

// Touches no items: the typical size stands for every tile.
LayoutResult TiledRowsLayout::measureVirtual(int count, const VirtualItemSizes& sizes,
                                             const LayoutBounds& bounds) const {
  const auto tile = tileOf(sizes.typical().width, sizes.typical().height);
  return grid(count, tile.width, tile.height, bounds).result;
}

IndexRange TiledRowsLayout::visibleRange(int count, const VirtualItemSizes& sizes, const LayoutResult& viewPort,
                                         double scrollX, double scrollY) const {
  // Leaving early also keeps the upper limits of the clamps below from going negative.
  if (count <= 0) return {};
  const Grid g = grid(count, sizes, viewPort);
  if (paging_ == Paging::Horizontal) {
    // A step of at least one keeps the division defined for a view port without width.
    const double pageWidth = std::max(viewPort.viewPortWidth, 1.0);
    const int pages = (count + g.perPage - 1) / g.perPage;
    const int first = std::clamp(int(std::floor(scrollX / pageWidth)), 0, pages - 1);
    // A page that only touches the far edge is not in view.
    const int last = std::clamp(int(std::ceil((scrollX + viewPort.viewPortWidth) / pageWidth)) - 1, first, pages - 1);
    return {first * g.perPage, std::min(count, (last + 1) * g.perPage)};
  }
  // Tiles of 100 with gaps of 10 give a step of 110. Without padding, scrolled to 230 in a view
  // port 300 high, the first row is 2 and the end row 5; with 3 columns that is items 6 up to, but
  // not including, 15.
  const double step = std::max(g.tileHeight + verticalGap_, 1.0);
  const int rows = (count + g.columns - 1) / g.columns;
  const int firstRow = std::clamp(int(std::floor((scrollY - paddingTop()) / step)), 0, rows - 1);
  // The end is at least one row past the first, so the range is not empty even when scrolled
  // beyond the content.
  const int endRow =
      std::clamp(int(std::ceil((scrollY + viewPort.viewPortHeight - paddingTop()) / step)), firstRow + 1, rows);
  return {firstRow * g.columns, std::min(count, endRow * g.columns)};
}

void TiledRowsLayout::sizeVirtualItem(display::DisplayObject& item, const VirtualItemSizes& sizes,
                                      const LayoutResult& viewPort) const {
  sizeInTile(item, grid(sizes.count(), sizes, viewPort));
}

// Alignment inside the tile depends on the item's size, so sizeVirtualItem() and any validation
// belong before this call.
void TiledRowsLayout::placeVirtualItem(display::DisplayObject& item, int index, int count,
                                       const VirtualItemSizes& sizes, const LayoutResult& viewPort) const {
  place(item, index, grid(count, sizes, viewPort));
}

}  // namespace platform::controls

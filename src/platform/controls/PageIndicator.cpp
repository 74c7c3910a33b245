/*
 * Shows one symbol per page and turns taps into page changes. Setters store a value and invalidate
 * a flag; draw() then throws the old symbols away, makes new ones from the two factories and lays
 * them out. onTouch() follows one touch at a time and hands its end point to pageAt(), which reads
 * the symbol positions left by the last draw. Taps and code both end in setSelectedIndex(), which
 * keeps the index in range and sends the change event.
 */
#include "platform/controls/PageIndicator.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace platform::controls {
namespace {
constexpr double kPlainSymbolSize = 10;

// Returns a factory rather than a symbol, because every page needs a display object of its own;
// the colour is captured by value.
PageIndicator::SymbolFactory plainSymbol(display::Color color) {
  return [color] { return std::make_shared<display::Quad>(kPlainSymbolSize, kPlainSymbolSize, color); };
}
}  // namespace

PageIndicator::PageIndicator()
    : normalFactory_(plainSymbol(display::rgb(0x999999))), selectedFactory_(plainSymbol(display::rgb(0xFFFFFF))) {
  addEventListener(display::TouchEvent::TOUCH, this, &PageIndicator::onTouch);
}

void PageIndicator::setPageCount(int count) {
  count = std::max(0, count);
  if (count == pageCount_) return;
  pageCount_ = count;
  // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs low
  // <= high. Going from 5 pages with index 4 to 3 pages gives index 2 and one change event; with 0
  // pages the index rests at 0.
  const int clamped = std::clamp(selectedIndex_, 0, std::max(0, pageCount_ - 1));
  invalidate(INVALIDATION_FLAG_DATA);
  if (clamped != selectedIndex_) setSelectedIndex(clamped);
}

void PageIndicator::setSelectedIndex(int index) {
  // Callers may pass a neighbour that does not exist: pageAt() can give -1 or pageCount_, and the
  // clamp turns either into the current end page, so nothing is sent.
  index = std::clamp(index, 0, std::max(0, pageCount_ - 1));
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  invalidate(INVALIDATION_FLAG_SELECTED);
  dispatchEventWith(display::Event::CHANGE);
}

#define SORVANI_INDICATOR_SETTER(name, type, field, flag) \
  void PageIndicator::name(type v) {                      \
    if (field == v) return;                               \
    field = v;                                            \
    invalidate(flag);                                     \
  }
SORVANI_INDICATOR_SETTER(setDirection, display::Direction, direction_, INVALIDATION_FLAG_LAYOUT)
SORVANI_INDICATOR_SETTER(setGap, double, gap_, INVALIDATION_FLAG_LAYOUT)
#undef SORVANI_INDICATOR_SETTER

void PageIndicator::setNormalSymbolFactory(SymbolFactory f) {
  // A std::function cannot be compared with another, so setting a factory always asks for a
  // redraw. An empty one is allowed and yields symbols without size.
  normalFactory_ = std::move(f);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void PageIndicator::setSelectedSymbolFactory(SymbolFactory f) {
  selectedFactory_ = std::move(f);
  invalidate(INVALIDATION_FLAG_STYLES);
}

display::DisplayObject* PageIndicator::hitTest(display::Point local) {
  if (!visible() || !touchable()) return nullptr;
  // Answers with the indicator itself, never a symbol, so that onTouch() sees touches in the gaps
  // and paddings as well.
  return touchAreaContains(local) ? this : nullptr;
}

void PageIndicator::rebuildSymbols() {
  // A symbol that has since been moved to another parent is left alone; those still here are
  // removed and disposed.
  for (auto& s : symbols_)
    if (s->parent() == this) removeChild(s.get(), true);
  symbols_.clear();
  for (int i = 0; i < pageCount_; ++i) {
    const SymbolFactory& f = i == selectedIndex_ ? selectedFactory_ : normalFactory_;
    auto symbol = f ? f() : nullptr;
    // An empty factory or a null result still gets a placeholder, so the position in symbols_
    // remains the page number.
    if (!symbol) symbol = std::make_shared<display::Quad>(0, 0);
    symbol->setTouchable(false);
    addChild(symbol);
    symbols_.push_back(std::move(symbol));
  }
}

void PageIndicator::draw() {
  // Symbols are few and cheap: any change makes them anew.
  rebuildSymbols();
  const bool horizontal = direction_ == display::Direction::Horizontal;
  double along = 0, across = 0;
  for (const auto& s : symbols_) {
    along += horizontal ? s->width() : s->height();
    across = std::max(across, horizontal ? s->height() : s->width());
  }
  // The check for empty matters because size() - 1 would wrap around for an unsigned zero. Three
  // symbols 10 wide with a gap of 5 give 30 + 10 = 40.
  if (!symbols_.empty()) along += gap_ * double(symbols_.size() - 1);
  const double contentW = horizontal ? along : across, contentH = horizontal ? across : along;
  setSizeInternal(valueOrMeasured(explicitWidth(), contentW + paddingLeft() + paddingRight()),
                  valueOrMeasured(explicitHeight(), contentH + paddingTop() + paddingBottom()), false);

  // The block of symbols is centred in the room inside the paddings.
  const double innerW = actualWidth() - paddingLeft() - paddingRight();
  const double innerH = actualHeight() - paddingTop() - paddingBottom();
  // With that block of 40 in a width of 100 and no padding, x starts at 30 and the symbols stand
  // at 30, 45 and 60. Across the row each symbol is centred by its own size.
  double x = paddingLeft() + (innerW - contentW) / 2, y = paddingTop() + (innerH - contentH) / 2;
  for (const auto& s : symbols_) {
    if (horizontal) {
      s->setPosition(x, y + (contentH - s->height()) / 2);
      x += s->width() + gap_;
    } else {
      s->setPosition(x + (contentW - s->width()) / 2, y);
      y += s->height() + gap_;
    }
  }
}

int PageIndicator::pageAt(display::Point local) const {
  if (symbols_.empty()) return selectedIndex_;
  const bool horizontal = direction_ == display::Direction::Horizontal;
  auto centre = [&](int i) {
    const auto& s = symbols_[i];
    return horizontal ? s->x() + s->width() / 2 : s->y() + s->height() / 2;
  };
  const double at = horizontal ? local.x : local.y;
  if (interactionMode_ == InteractionMode::PreviousNext) {
    // The symbols date from the last draw and may be fewer than the pages now, so the index is
    // clamped to them before it is used.
    const int i = std::clamp(selectedIndex_, 0, int(symbols_.size()) - 1);
    return at < centre(i) ? selectedIndex_ - 1 : selectedIndex_ + 1;
  }
  // The comparison below is strict, so a tap exactly between two symbols goes to the earlier page:
  // centres 5 and 20 with a tap at 12.5 give page 0.
  int nearest = 0;
  for (int i = 1; i < int(symbols_.size()); ++i)
    if (std::abs(centre(i) - at) < std::abs(centre(nearest) - at)) nearest = i;
  return nearest;
}

void PageIndicator::onTouch(display::Event& event) {
  auto* e = dynamic_cast<display::TouchEvent*>(&event);
  if (!e || !isEnabled() || pageCount_ < 2) return;
  // A negative id means no touch is being followed. Further fingers are ignored until the followed
  // one ends.
  if (touchPointId_ < 0) {
    if (const display::Touch* began = e->getTouch(this, display::TouchPhase::Began)) touchPointId_ = began->id;
    return;
  }
  const display::Touch* t = e->getTouch(this, display::TouchPhase::Ended, touchPointId_);
  if (!t) return;
  // Freed before the checks below, so a touch that is rejected does not block the next tap.
  touchPointId_ = -1;
  const display::Stage* s = stage();
  // A touch claimed by another object, such as a drag, must not turn the page as well.
  const display::DisplayObject* claimant = s ? s->touchClaimant(t->id) : nullptr;
  if (claimant && claimant != this) return;
  const display::Point local = globalToLocal({t->globalX, t->globalY});
  if (!touchAreaContains(local)) return;
  setSelectedIndex(pageAt(local));
}

}  // namespace platform::controls

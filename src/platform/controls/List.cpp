/*
 * Shows a collection as rows inside a scroller and keeps rows, measured sizes and selection in
 * step with it. Collection, layout and row events update the bookkeeping and invalidate; the work
 * happens in layoutContent(), which binds a row to each item or, with a virtual layout, only to
 * those in the part on show, measuring again while sizes change. Rows move between active_, bound
 * to an index, and spare_, hidden with index -1, so scrolling reuses them. dataMoved_ tells the
 * pass that indices may have shifted. Touches are traced from the touched object up to its row,
 * then press, select and announce it.
 */
#include "platform/controls/List.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Stage.h"

namespace platform::controls {
namespace {

// A virtual pass measures the rows it placed; rows of new sizes move the
// others, so the pass runs again, at most this many times in all.
constexpr int kMaxVirtualPasses = 3;

// setDataProvider() subscribes to these, and onCollectionChange() has a branch for each; a new
// event type needs both.
constexpr std::string_view kCollectionEvents[] = {ListCollection::RESET, ListCollection::ADD_ITEM,
                                                  ListCollection::REMOVE_ITEM, ListCollection::REPLACE_ITEM,
                                                  ListCollection::UPDATE_ITEM};

std::shared_ptr<Layout> defaultLayout() {
  auto layout = std::make_shared<VerticalLayout>();
  layout->setUseVirtualLayout(true);
  layout->setHorizontalAlign(HorizontalAlign::Justify);
  return layout;
}

}  // namespace

List::List() {
  // Null installs the default layout. setLayout() leaves layout_ set from here on, and
  // layoutContent() uses it without a check.
  setLayout(nullptr);
  addEventListener(display::Event::ADDED_TO_STAGE, this, &List::onStageChange);
  addEventListener(display::Event::REMOVED_FROM_STAGE, this, &List::onStageChange);
}

List::~List() {
  unwatchAncestors();
  // Rows kept elsewhere must not point back at a list that is gone.
  for (auto* rows : {&active_, &spare_})
    for (auto& r : *rows) r->setOwner(nullptr);
}

void List::dispose() {
  unwatchAncestors();
  // The collection is shared and can outlive the list, so its listeners go before the reference
  // does.
  if (dataProvider_) dataProvider_->removeListenersOf(this);
  dataProvider_.reset();
  disposeRenderers();
  Scroller::dispose();
}

// ---- data ----

void List::setDataProvider(std::shared_ptr<ListCollection> collection) {
  if (collection == dataProvider_) return;
  if (dataProvider_) dataProvider_->removeListenersOf(this);
  dataProvider_ = std::move(collection);
  if (dataProvider_)
    for (auto type : kCollectionEvents) dataProvider_->addEventListener(type, this, &List::onCollectionChange);
  sizes_.reset(itemCount());
  // A typical size measured from the old first item says nothing about the new data; one set by
  // the caller stays.
  if (!typicalIsExplicit_) sizes_.clearTypical();
  dataMoved_ = true;
  // Other data is another list: from the start, nothing selected.
  scrollToPosition(0, 0, 0);
  setSelectedIndex(-1);
  invalidate(INVALIDATION_FLAG_DATA);
}

// Shifts sizes and selection with the items, so that the selection follows its item rather than
// its index. With 4 selected, adding at 2 makes it 5, removing at 2 makes it 3, and removing or
// replacing 4 itself clears it. Rows carry their old indices until the next pass, where
// assignRenderers() sets the selected marks again.
void List::onCollectionChange(display::Event& e) {
  const std::string& type = e.type();
  const int index = e.data().isNumber() ? e.data().toInt32() : -1;
  if (type == ListCollection::RESET) {
    sizes_.reset(itemCount());
    if (selectedIndex_ >= 0) moveSelection(-1);
  } else if (type == ListCollection::ADD_ITEM) {
    sizes_.insertAt(index);
    // The second test matters when the event has no numeric index: index is then -1, and a list
    // with nothing selected would otherwise move to 0.
    if (selectedIndex_ >= index && selectedIndex_ >= 0) moveSelection(selectedIndex_ + 1);
  } else if (type == ListCollection::REMOVE_ITEM) {
    sizes_.eraseAt(index);
    if (selectedIndex_ == index)
      moveSelection(-1);
    else if (selectedIndex_ > index)
      moveSelection(selectedIndex_ - 1);
  } else if (type == ListCollection::REPLACE_ITEM) {
    sizes_.forget(index);
    if (selectedIndex_ == index) moveSelection(-1);
  } else if (type == ListCollection::UPDATE_ITEM) {
    sizes_.forget(index);
    // Same item, new fields: its row shows it again.
    if (auto r = itemRendererAt(index)) r->invalidate(INVALIDATION_FLAG_DATA);
  }
  dataMoved_ = true;
  invalidate(INVALIDATION_FLAG_DATA);
}

// ---- rows ----

void List::setItemRendererFactory(ItemRendererFactory factory) {
  itemRendererFactory_ = std::move(factory);
  // Existing rows came from the old factory, so none is reused; the next pass makes new ones.
  disposeRenderers();
  invalidate(INVALIDATION_FLAG_DATA);
}

void List::setLayout(std::shared_ptr<Layout> layout) {
  if (!layout) layout = defaultLayout();
  if (layout == layout_) return;
  if (layout_) layout_->removeListenersOf(this);
  layout_ = std::move(layout);
  layout_->addEventListener(display::Event::CHANGE, this, &List::onLayoutChange);
  // Sizes measured under the old layout need not hold, since the new one may stretch rows
  // differently.
  sizes_.reset(itemCount());
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void List::onLayoutChange(display::Event&) { invalidate(INVALIDATION_FLAG_LAYOUT); }

void List::onRendererResize(display::Event&) {
  // The list's own pass sizes rows as it goes; a row that changes size by itself moves the others.
  if (!layingOut_) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void List::setTypicalItemSize(double width, double height) {
  // The flag keeps layoutVirtual() from replacing this size with the first row's, and lets it
  // outlast a change of data or row factory.
  typicalIsExplicit_ = true;
  sizes_.setTypical({width, height});
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void List::clearTypicalItemSize() {
  typicalIsExplicit_ = false;
  sizes_.clearTypical();
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

// Null is a normal answer in a virtual layout: an item out of view has no row.
std::shared_ptr<ListItemRenderer> List::itemRendererAt(int index) const {
  for (const auto& r : active_)
    if (r->index() == index) return r;
  return nullptr;
}

std::shared_ptr<ListItemRenderer> List::makeRenderer() {
  std::shared_ptr<ListItemRenderer> r = itemRendererFactory_ ? itemRendererFactory_() : nullptr;
  if (!r) r = std::make_shared<DefaultListItemRenderer>();
  if (!customItemRendererStyleName_.empty()) r->addStyleName(customItemRendererStyleName_);
  r->setOwner(this);
  r->addEventListener(display::Event::RESIZE, this, &List::onRendererResize);
  // A row stays a child of the view port for its whole life in the list; retire() only hides it.
  viewPort()->addChild(r);
  return r;
}

// Prefers a row that has just lost its item, then a hidden spare, and makes a new one last, so
// steady scrolling creates few rows.
std::shared_ptr<ListItemRenderer> List::takeRenderer(std::vector<std::shared_ptr<ListItemRenderer>>& leftovers) {
  std::shared_ptr<ListItemRenderer> r;
  if (!leftovers.empty()) {
    r = std::move(leftovers.back());
    leftovers.pop_back();
  } else if (!spare_.empty()) {
    r = std::move(spare_.back());
    spare_.pop_back();
  } else {
    r = makeRenderer();
  }
  return r;
}

// Unbinds a row without destroying it. The index of -1 keeps rendererOf() from taking it for a
// live row, and the null data lets go of the item.
void List::retire(const std::shared_ptr<ListItemRenderer>& r) {
  if (pressed_.lock() == r) unpress();
  r->setVisible(false);
  r->setIndex(-1);
  r->setIsSelected(false);
  r->setData(runtime::Value::null());
  spare_.push_back(r);
}

void List::disposeRenderers() {
  unpress();
  for (auto* rows : {&active_, &spare_}) {
    for (auto& r : *rows) {
      // Listeners and owner go first, so that nothing the row dispatches while it is removed
      // reaches the list.
      r->removeListenersOf(this);
      r->setOwner(nullptr);
      r->removeFromParent(true);
    }
    rows->clear();
  }
  if (!typicalIsExplicit_) sizes_.clearTypical();
}

// Binds exactly one row to each index of the range, moving as few as possible. Rows whose item is
// still in range keep it, the others are given the items left without a row, and the surplus is
// retired. When the range goes from 0-4 to 2-6, rows 2, 3 and 4 stay untouched and the two from 0
// and 1 take over 5 and 6.
void List::assignRenderers(IndexRange range) {
  const int count = std::max(0, range.size());
  std::vector<std::shared_ptr<ListItemRenderer>> next(count);
  std::vector<std::shared_ptr<ListItemRenderer>> leftovers;
  // Where each item of the range is, by identity, for rows whose item moved.
  std::unordered_map<const void*, int> where;
  if (dataMoved_ && dataProvider_)
    for (int i = range.begin; i < range.end; ++i)
      if (const void* id = dataProvider_->getItemAt(i).identity()) where.emplace(id, i);

  for (auto& r : active_) {
    int at = r->index();
    // The index alone is not enough: after an insertion above, another item sits there.
    bool keeps = range.contains(at) && dataProvider_ && dataProvider_->getItemAt(at).strictEquals(r->data());
    if (!keeps && dataMoved_) {
      auto found = where.find(r->data().identity());
      // Items without an identity cannot be followed to a new index, so their rows count as free.
      if (r->data().identity() && found != where.end()) {
        at = found->second;
        keeps = true;
      }
    }
    // The first row to claim a slot gets it. Two can claim the same one when an item is in the
    // collection twice, as the map holds one index per identity.
    if (keeps && !next[at - range.begin]) {
      r->setIndex(at);
      next[at - range.begin] = std::move(r);
    } else {
      leftovers.push_back(std::move(r));
    }
  }
  for (int i = 0; i < count; ++i) {
    if (next[i]) continue;
    auto r = takeRenderer(leftovers);
    r->setIndex(range.begin + i);
    r->setData(dataProvider_->getItemAt(range.begin + i));
    next[i] = std::move(r);
  }
  for (auto& r : leftovers) retire(r);
  active_ = std::move(next);
  for (auto& r : active_) {
    r->setVisible(true);
    r->setIsSelected(r->index() == selectedIndex_);
  }
}

// ---- layout ----

bool List::layoutFollowsScroll() const { return layout_ && layout_->useVirtualLayout(); }

bool List::scrollsHorizontallyByDefault() const { return layout_ && layout_->scrollsHorizontally(); }

LayoutResult List::layoutContent(const LayoutBounds& bounds) {
  // Sizing rows makes them dispatch RESIZE; the flag stops onRendererResize() from asking for
  // another pass each time.
  layingOut_ = true;
  LayoutResult result;
  if (layout_->useVirtualLayout()) {
    result = layoutVirtual(bounds);
  } else {
    assignRenderers({0, itemCount()});
    std::vector<display::DisplayObject*> items;
    items.reserve(active_.size());
    for (const auto& r : active_) items.push_back(r.get());
    result = layout_->layout(items, bounds);
  }
  dataMoved_ = false;
  layingOut_ = false;
  return result;
}

// Expects at least one item, which layoutVirtual() checks before the call.
void List::measureTypical(const LayoutBounds& bounds) {
  // The first item's row is the typical one; it joins the rows in view, which
  // keep it when the first item shows.
  auto r = itemRendererAt(0);
  if (!r) {
    std::vector<std::shared_ptr<ListItemRenderer>> none;
    // No leftovers are offered, because the rows in active_ are still bound; this one comes from
    // the spares or is new.
    r = takeRenderer(none);
    r->setIndex(0);
    r->setData(dataProvider_->getItemAt(0));
    active_.insert(active_.begin(), r);
  }
  layout_->sizeTypicalItem(*r, bounds);
  r->validate();
  sizes_.setTypical({r->width(), r->height()});
}

// ---- what shows of a list inside other scrollers ----

void List::onStageChange(display::Event& e) {
  // Only the list's own arrival or departure counts, not an event that a descendant sent.
  if (e.target() != this) return;
  unwatchAncestors();
  if (e.type() == display::Event::ADDED_TO_STAGE)
    for (display::DisplayObject* o = parent(); o; o = o->parent())
      if (auto* scroller = dynamic_cast<Scroller*>(o)) {
        // An ancestor that scrolls or resizes changes which rows show, although nothing in the
        // list itself has changed.
        scroller->addEventListener(display::Event::SCROLL, this, &List::onAncestorScroll);
        scroller->addEventListener(display::Event::RESIZE, this, &List::onAncestorScroll);
        watchedAncestors_.push_back(scroller->sharedFromThis());
      }
  invalidate(INVALIDATION_FLAG_SCROLL);
}

void List::onAncestorScroll(display::Event&) { invalidate(INVALIDATION_FLAG_SCROLL); }

void List::unwatchAncestors() {
  // The ancestors are held weakly, so one that is already gone is skipped.
  for (const auto& w : watchedAncestors_)
    if (auto o = w.lock()) o->removeListenersOf(this);
  watchedAncestors_.clear();
}

// Narrows the view port to what can be seen and moves the scroll position to match, so that rows
// are made for that part only. A view port 1000 high starting 300 above the top of a stage 600
// high becomes 600 high, with 300 added to scrollY. The content size stays as it was; off stage,
// nothing is cut.
LayoutResult List::shownPart(const LayoutResult& viewPort, double& scrollX, double& scrollY) const {
  const display::Stage* onStage = stage();
  if (!onStage) return viewPort;
  // The view port's box in stage coordinates, cut by every clipping ancestor and the stage.
  const display::Point topLeft = localToGlobal({paddingLeft(), paddingTop()});
  const display::Point bottomRight =
      localToGlobal({paddingLeft() + viewPort.viewPortWidth, paddingTop() + viewPort.viewPortHeight});
  // A flipped ancestor can swap the corners, hence the min and max here and in cut.
  double left = std::min(topLeft.x, bottomRight.x), right = std::max(topLeft.x, bottomRight.x);
  double top = std::min(topLeft.y, bottomRight.y), bottom = std::max(topLeft.y, bottomRight.y);
  const auto cut = [&](double l, double t, double r, double b) {
    left = std::max(left, std::min(l, r));
    right = std::min(right, std::max(l, r));
    top = std::max(top, std::min(t, b));
    bottom = std::min(bottom, std::max(t, b));
  };
  cut(0, 0, onStage->stageWidth(), onStage->stageHeight());
  for (const display::DisplayObject* o = parent(); o; o = o->parent()) {
    // A clipping scroller clips to its box, also while it lays out its content before it sets its clip.
    const auto* scroller = dynamic_cast<const Scroller*>(o);
    const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(o);
    std::optional<display::Rect> box;
    if (scroller && scroller->clipContent()) {
      const double w = std::isnan(scroller->explicitWidth()) ? scroller->actualWidth() : scroller->explicitWidth();
      const double h = std::isnan(scroller->explicitHeight()) ? scroller->actualHeight() : scroller->explicitHeight();
      if (w > 0 && h > 0) box = display::Rect{0, 0, w, h};  // a size not known yet clips nothing
    } else if (container) {
      box = container->clipRect();
    }
    if (!box) continue;
    const display::Rect& clip = *box;
    const display::Point a = o->localToGlobal({clip.x, clip.y});
    const display::Point b = o->localToGlobal({clip.x + clip.width, clip.y + clip.height});
    cut(a.x, a.y, b.x, b.y);
  }
  if (right <= left || bottom <= top) {
    // Nothing shows: one row at the scroll position keeps the typical size known.
    LayoutResult none = viewPort;
    none.viewPortWidth = std::min(viewPort.viewPortWidth, 1.0);
    none.viewPortHeight = std::min(viewPort.viewPortHeight, 1.0);
    return none;
  }
  // Back into the list's space, then as offsets into the view port.
  const display::Point a = globalToLocal({left, top});
  const display::Point b = globalToLocal({right, bottom});
  const double x0 = std::clamp(std::min(a.x, b.x) - paddingLeft(), 0.0, viewPort.viewPortWidth);
  // The far edge is clamped from the near one up, so the shown size cannot be negative.
  const double x1 = std::clamp(std::max(a.x, b.x) - paddingLeft(), x0, viewPort.viewPortWidth);
  const double y0 = std::clamp(std::min(a.y, b.y) - paddingTop(), 0.0, viewPort.viewPortHeight);
  const double y1 = std::clamp(std::max(a.y, b.y) - paddingTop(), y0, viewPort.viewPortHeight);
  LayoutResult shown = viewPort;
  shown.viewPortWidth = x1 - x0;
  shown.viewPortHeight = y1 - y0;
  scrollX += x0;
  scrollY += y0;
  return shown;
}

// Each pass measures the content, binds rows to the shown range, then sizes and measures them. A
// changed size shifts the range, so the pass repeats until nothing changes or the limit is
// reached; the rows are placed after that in either case.
LayoutResult List::layoutVirtual(const LayoutBounds& bounds) {
  const int count = itemCount();
  if (sizes_.count() != count) sizes_.reset(count);
  if (!sizes_.hasTypical() && count > 0) measureTypical(bounds);
  const bool variable = layout_->hasVariableItemDimensions();
  LayoutResult viewPort;
  for (int pass = 0; pass < kMaxVirtualPasses; ++pass) {
    viewPort = layout_->measureVirtual(count, sizes_, bounds);
    double scrollX = bounds.scrollX, scrollY = bounds.scrollY;
    const LayoutResult shown = shownPart(viewPort, scrollX, scrollY);
    assignRenderers(layout_->visibleRange(count, sizes_, shown, scrollX, scrollY));
    // The rows now hold current indices, so later passes need not search by identity.
    dataMoved_ = false;
    bool resized = false;
    for (const auto& r : active_) {
      // Takes the whole view port, not the shown part, so a half-covered list still stretches its
      // rows to full width.
      layout_->sizeVirtualItem(*r, sizes_, viewPort);
      r->validate();
      const VirtualItemSizes::Size size{r->width(), r->height()};
      // setMeasured() stands first so that it runs for each row; the other way round, || would
      // skip it after the first change.
      if (variable) resized = sizes_.setMeasured(r->index(), size) || resized;
      // An automatic typical size follows the first row. With 100 fixed-size rows and no gaps or
      // paddings, a change from 30 to 50 takes the content from 3000 to 5000.
      if (r->index() == 0 && !typicalIsExplicit_ && sizes_.typical() != size) {
        sizes_.setTypical(size);
        resized = true;
      }
    }
    if (!resized) break;
  }
  for (const auto& r : active_) layout_->placeVirtualItem(*r, r->index(), count, sizes_, viewPort);
  return viewPort;
}

// ---- selection ----

void List::setIsSelectable(bool on) {
  if (isSelectable_ == on) return;
  isSelectable_ = on;
  if (!on) clearSelection();
}

void List::setSelectedIndex(int index) {
  // An index out of range clears the selection instead of moving to the nearest row: with 5 items,
  // 5 becomes -1.
  if (index < 0 || index >= itemCount() || !isSelectable_) index = -1;
  if (index == selectedIndex_) return;
  moveSelection(index);
}

// Makes no checks, so callers pass a valid index or -1. CHANGE goes out even when only the index
// of the same item moved, and after the marks are refreshed, so that listeners see them up to
// date.
void List::moveSelection(int index) {
  selectedIndex_ = index;
  refreshSelection();
  dispatchEventWith(display::Event::CHANGE);
}

void List::refreshSelection() {
  for (const auto& r : active_) r->setIsSelected(r->index() >= 0 && r->index() == selectedIndex_);
}

runtime::Value List::selectedItem() const {
  if (selectedIndex_ < 0 || !dataProvider_) return runtime::Value::null();
  return dataProvider_->getItemAt(selectedIndex_);
}

void List::setSelectedItem(const runtime::Value& item) {
  setSelectedIndex(dataProvider_ ? dataProvider_->indexOf(item) : -1);
}

// ---- touches on rows ----

ListItemRenderer* List::rendererOf(display::DisplayObject* target) const {
  // Climbs to the direct child of this list's view port, so a touch in a list nested in a row
  // finds the outer row here. A target outside the view port gives null.
  for (display::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (o->parent() != viewPort().get()) continue;
    auto* r = dynamic_cast<ListItemRenderer*>(o);
    return r && r->owner() == this && r->index() >= 0 ? r : nullptr;
  }
  return nullptr;
}

// True when something within the row, such as a button, listens for touches itself; the row then
// neither presses nor selects. The row's own listeners are not looked at.
bool List::takenInside(display::DisplayObject* target, const ListItemRenderer* row) {
  for (display::DisplayObject* o = target; o && o != row; o = o->parent())
    if (o->hasEventListener(display::TouchEvent::TOUCH)) return true;
  return false;
}

void List::unpress() {
  if (auto r = pressed_.lock()) r->setIsPressed(false);
  pressed_.reset();
}

void List::touchStarted(const display::Touch& touch) {
  auto target = touch.target.lock();
  ListItemRenderer* r = rendererOf(target.get());
  if (!r || takenInside(target.get(), r)) return;
  r->setIsPressed(true);
  pressed_ = std::static_pointer_cast<ListItemRenderer>(r->sharedFromThis());
}

void List::touchBecameDrag() { unpress(); }

void List::touchCancelled() { unpress(); }

void List::touchTapped(const display::Touch& touch) {
  // Comes before the checks, so the pressed look ends even when the tap does not count.
  unpress();
  auto target = touch.target.lock();
  ListItemRenderer* r = rendererOf(target.get());
  if (!r || takenInside(target.get(), r)) return;
  // The finger has to go up over the row it came down on.
  const display::Point at = touch.getLocation(r);
  // The far edges are outside: a row 100 wide takes x from 0 up to, but not including, 100.
  if (at.x < 0 || at.y < 0 || at.x >= r->width() || at.y >= r->height()) return;
  auto row = std::static_pointer_cast<ListItemRenderer>(r->sharedFromThis());
  const int index = row->index();
  // Row, index and item are held before dispatching, because a TRIGGERED listener may change the
  // data or rebind the row.
  const runtime::Value item = row->data();
  row->dispatchEventWith(display::Event::TRIGGERED);
  // Checks the index again, in case a listener shortened the collection. Selecting before
  // ITEM_TAPPED lets its listeners see the new selection.
  if (isSelectable_) setSelectedIndex(index);
  dispatchEventWith(ITEM_TAPPED, false, runtime::Value::object({{"item", item}, {"index", index}}));
}

}  // namespace platform::controls

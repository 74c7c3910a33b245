/*
 * Keeps the ordered child list and carries bounds, touches, drawing and events down through it.
 * Adding and removing keep the list, the child's parent pointer and the enterFrame registries in
 * step, and send events on the way. Those listeners may rearrange the tree, so the code holds
 * shared pointers, works on copies of subtrees and looks again after a dispatch. Drawing goes from
 * first to last child and hit testing from last to first, so the topmost object gets the touch.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform::display {
namespace {
// Lists the object before its descendants. The shared pointers keep all of them alive while
// listeners run.
void collectSubtree(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
  out.push_back(object);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(object.get()))
    for (const auto& child : c->children()) collectSubtree(child, out);
}

// Sends a stage event to every object of the subtree, each its own target. The
// subtree is taken before any listener runs, as listeners may rearrange it.
void broadcastTo(const std::shared_ptr<DisplayObject>& object, std::string_view type) {
  std::vector<std::shared_ptr<DisplayObject>> all;
  collectSubtree(object, all);
  // One event serves the whole subtree, since dispatchEvent sets the target and clears the stop
  // flags each time.
  Event e{std::string(type)};
  for (const auto& o : all)
    if (o->hasEventListener(type)) o->dispatchEvent(e);
}
}  // namespace

// Call it after parent_ has changed: syncEnterFrame finds the stage by climbing from the object.
void DisplayObjectContainer::syncEnterFrameOf(DisplayObject& object) {
  object.syncEnterFrame();
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object))
    for (const auto& child : c->children_) syncEnterFrameOf(*child);
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // A child may outlive its container through another shared pointer and must not keep a dangling
  // parent.
  for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child || child.get() == this) return;
  index = std::clamp(index, 0, numChildren());
  if (child->parent_ == this) {
    // A child already here is only reordered, with no added or removed events. The index may be
    // one past the end: with three children, addChild passes 3, which becomes 2, the top.
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return;
  }
  child->removeFromParent();
  // Listeners to the removal from the old parent may have changed this list too, so the index is
  // clamped again before the insert.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  setRequiresRedraw();
  // Runs before the events, so the registry already matches the tree when the listeners below run.
  if (stage()) syncEnterFrameOf(*child);
  child->dispatchEventWith(Event::ADDED, true);
  // A listener to "added" may have taken the child away again, so both conditions are read afresh.
  if (stage() && child->parent_ == this) broadcastTo(child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
  const int index = getChildIndex(child);
  if (index < 0) return nullptr;
  return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return nullptr;
  // This copy keeps the child alive through the listeners and the erase, and is what the caller
  // gets back.
  std::shared_ptr<DisplayObject> child = children_[index];
  setRequiresRedraw();
  // Sent while the child is still attached, because the event bubbles along the parent links.
  child->dispatchEventWith(Event::REMOVED, true);
  // Has to be read before parent_ is cleared, as the enterFrame update below depends on it.
  const bool wasOnStage = stage() != nullptr;
  if (wasOnStage) broadcastTo(child, Event::REMOVED_FROM_STAGE);
  // Listeners may have moved it already.
  auto it = std::find(children_.begin(), children_.end(), child);
  // When a listener has already removed the child, its parent_ may name a new container and is
  // left alone.
  if (it != children_.end()) {
    children_.erase(it);
    child->parent_ = nullptr;
    if (wasOnStage) syncEnterFrameOf(*child);
  }
  if (dispose) child->dispose();
  return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
  if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
  // The end index is inclusive. Later children slide down after each removal, so the same index is
  // removed again and i only counts: 1 to 2 of four children removes index 1 twice. The second
  // condition ends the loop if listeners have emptied that part.
  for (int i = beginIndex; i <= endIndex && beginIndex < numChildren(); ++i) removeChildAt(beginIndex, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0) index += numChildren();  // negative counts from the end
  return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAt(int index) const {
  if (index < 0) index += numChildren();
  return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  const int old = getChildIndex(child);
  if (old < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (old == index) return;
  auto keep = children_[old];
  children_.erase(children_.begin() + old);
  // The index is the final position, counted after the erase: moving the first of A, B, C to 2
  // gives B, C, A.
  children_.insert(children_.begin() + index, std::move(keep));
  setRequiresRedraw();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent())
    if (o == this) return true;
  return false;
}

void DisplayObjectContainer::setClipRect(std::optional<Rect> r) {
  clipRect_ = r;
  setRequiresRedraw();
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
  // An empty container is a point of no size at its own origin, so its position can still be read.
  if (children_.empty()) {
    const Point p = getTransformationMatrix(targetSpace).apply({0, 0});
    return {p.x, p.y, 0, 0};
  }
  // The clip rectangle stands for the bounds, whether the children cover less or reach beyond it.
  if (clipRect_) return getTransformationMatrix(targetSpace).mapRect(*clipRect_);
  Rect r;
  bool first = true;
  for (const auto& c : children_) {
    const Rect b = c->getBounds(targetSpace);
    // The first child's box starts the union, so the default rectangle at the origin is not taken
    // in.
    r = first ? b : r.spannedWith(b);
    first = false;
  }
  return r;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (clipRect_ && !clipRect_->contains(local)) return nullptr;
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* child = children_[i].get();
    const Matrix m = child->transformationMatrix();
    // A child scaled to nothing covers no point; its inverse would map every point onto its origin.
    if (m.a * m.d - m.b * m.c == 0) continue;
    const Point p = m.inverted().apply(local);
    if (DisplayObject* hit = child->hitTest(p)) return hit;
  }
  // A container is not hit itself: where no child takes the point, it falls through to whatever
  // lies behind.
  return nullptr;
}

void DisplayObjectContainer::render(Painter& painter, const RenderState& state) {
  RenderState inner = state;
  if (clipRect_) {
    // The clip is mapped by this object's matrix and cut with the inherited one, so nested clips
    // can only narrow the area.
    inner.clip = state.clip.intersection(state.matrix.mapRect(*clipRect_));
    if (inner.clip.isEmpty()) return;
  }
  for (const auto& child : children_) {
    if (!child->visible() || child->alpha() <= 0 || child->scaleX() == 0 || child->scaleY() == 0) continue;
    // The child's matrix applies first, then this container's. Alphas multiply: 0.5 inside 0.5
    // draws at 0.25.
    RenderState cs{child->transformationMatrix().then(inner.matrix), inner.alpha * child->alpha(), inner.clip};
    child->render(painter, cs);
  }
}

void DisplayObjectContainer::dispose() {
  // The children are disposed but stay in the list, and no removal events are sent.
  for (auto& c : children_) c->dispose();
  DisplayObject::dispose();
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
  std::vector<std::shared_ptr<DisplayObject>> all;
  // The descendants are gathered before this object's own listeners run, so one they remove still
  // gets the event.
  for (const auto& child : children_) collectSubtree(child, all);
  dispatchEvent(event);
  for (const auto& o : all) o->dispatchEvent(event);
}

void DisplayObjectContainer::broadcastEventWith(std::string_view type, runtime::Value data) {
  // Does not bubble, or an ancestor would hear the event again for each descendant.
  Event e{std::string(type), false, std::move(data)};
  broadcastEvent(e);
}

}  // namespace platform::display

/*
 * Listens for additions under a root, walks each added subtree parent first, and runs the
 * registered initializers on the controls found there. A control is marked as styled before its
 * initializers run, so a nested or repeated addition passes over it. Class-and-subclasses
 * initializers run before those of the exact class, which can therefore override them. Making a
 * theme also rewrites the shared device metrics in KitDefaults.
 */
#include "platform/controls/Theme.h"

#include <algorithm>

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace platform::controls {

Theme::Theme(const std::shared_ptr<display::DisplayObjectContainer>& root) : root_(root), watched_(root.get()) {
  // The device facts of the run the theme is made in; a theme may refine them.
  KitDefaults::device = DeviceMetrics::fromDevice(runtime::Runtime::current().device);
  // The content scale is how many device pixels one stage unit covers.
  if (const auto* d = display::Display::current(); d && d->stage()->stageWidth() > 0)
    KitDefaults::device.contentScaleFactor = d->viewPort().width / d->stage()->stageWidth();
  if (watched_) watched_->addEventListener(display::Event::ADDED, this, &Theme::onAdded);
}

Theme::~Theme() = default;

void Theme::dispose() {
  // The root may already be gone, in which case there is no listener to remove. Clearing both
  // pointers makes a second call harmless.
  if (auto r = root_.lock()) r->removeEventListener(display::Event::ADDED, this, &Theme::onAdded);
  root_.reset();
  watched_ = nullptr;
}

void Theme::setInitializerForClass(std::type_index type, Initializer initializer, const std::string& styleName) {
  ClassEntry& entry = classInitializers_[type];
  if (styleName.empty())
    entry.plain = std::move(initializer);
  else
    entry.byStyleName[styleName] = std::move(initializer);
}

void Theme::clearInitializerForClass(std::type_index type, const std::string& styleName) {
  auto it = classInitializers_.find(type);
  if (it == classInitializers_.end()) return;
  // Only the plain initializer is emptied; those registered under style names stay in the entry.
  if (styleName.empty())
    it->second.plain = nullptr;
  else
    it->second.byStyleName.erase(styleName);
}

void Theme::setInitializerForClassAndSubclasses(std::type_index type, std::function<bool(const Control&)> isOfClass,
                                                Initializer initializer) {
  auto it = std::find_if(subclassInitializers_.begin(), subclassInitializers_.end(),
                         [&](const SubclassEntry& e) { return e.type == type; });
  // Replacing in place keeps the class's position in the running order.
  if (it != subclassInitializers_.end()) {
    it->isOfClass = std::move(isOfClass);
    it->initializer = std::move(initializer);
    return;
  }
  subclassInitializers_.push_back({type, std::move(isOfClass), std::move(initializer)});
}

void Theme::onAdded(display::Event& e) {
  // "added" bubbles from the object that was added; its whole subtree is new under the root.
  auto* added = dynamic_cast<display::DisplayObject*>(e.target());
  // Passes over an object that is no longer under the root, as when an earlier listener took it
  // out again.
  if (!added || !watched_ || !watched_->contains(added)) return;
  // Keeps the object alive while initializers run, since one of them may remove it from its
  // parent.
  auto keep = added->sharedFromThis();
  styleSubtree(*added);
}

void Theme::styleSubtree(display::DisplayObject& object) {
  if (auto* control = dynamic_cast<Control*>(&object)) styleControl(*control);
  auto* container = dynamic_cast<display::DisplayObjectContainer*>(&object);
  if (!container) return;
  // An initializer may add or remove children; walk a copy.
  const auto children = container->children();
  // The parent is checked again because styling one child may have removed or moved a later one.
  for (const auto& child : children)
    if (child->parent() == container) styleSubtree(*child);
}

void Theme::styleControl(Control& control) {
  if (control.isStyled()) return;
  // Marked first: children the initializers add are styled on their own add, never twice.
  control.markStyled();
  for (const auto& entry : subclassInitializers_)
    if (entry.isOfClass(control) && entry.initializer) entry.initializer(control);

  // typeid on the reference gives the control's runtime class, so a registration for its base
  // class is not found here.
  auto it = classInitializers_.find(std::type_index(typeid(control)));
  if (it == classInitializers_.end()) return;
  const ClassEntry& entry = it->second;
  std::vector<std::string> names;
  // A name given both as styleName and in the list is kept once, so its initializer does not run
  // twice.
  if (!control.styleName().empty()) names.push_back(control.styleName());
  for (const auto& n : control.styleNameList())
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  bool styledByName = false;
  for (const auto& name : names) {
    auto byName = entry.byStyleName.find(name);
    // A name without a usable initializer does not count as styled, which leaves the plain one to
    // apply.
    if (byName == entry.byStyleName.end() || !byName->second) continue;
    byName->second(control);
    styledByName = true;
  }
  if (!styledByName && entry.plain) entry.plain(control);
}

}  // namespace platform::controls

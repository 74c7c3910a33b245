/*
 * Turns display list events into mediator map calls: an added object is mediated, a removed one
 * unmediated. The constructor hooks all three listeners, so events that fired before it ran are
 * missed.
 */
#include "app/mvc/ViewMap.h"

namespace app {
namespace {

namespace display = platform::display;

// Gives the event's target as an owning pointer, or null when there is no target, no shared owner
// is left or it is no DisplayObject; the handlers then skip the event.
std::shared_ptr<display::DisplayObject> targetOf(const display::Event& e) {
  if (!e.target()) return nullptr;
  return std::dynamic_pointer_cast<display::DisplayObject>(e.target()->weak_from_this().lock());
}

}  // namespace

ViewMap::ViewMap(const std::shared_ptr<display::Display>& displayFramework, platform::mvc::MediatorMap& mediatorMap)
    : displayFramework_(displayFramework), stage_(displayFramework->stage()), mediatorMap_(mediatorMap) {
  const auto& stage = displayFramework->stage();
  stage->addEventListener(display::Event::ADDED, this, &ViewMap::onAdded);
  stage->addEventListener(display::Event::REMOVED, this, &ViewMap::onRemoved);
  displayFramework->addEventListener(display::Event::ROOT_CREATED, this, &ViewMap::onRootCreated);
}

ViewMap::~ViewMap() = default;

void ViewMap::addView(const std::shared_ptr<display::DisplayObject>& view) { mediatorMap_.mediate(view); }

void ViewMap::removeView(const std::shared_ptr<display::DisplayObject>& view) { mediatorMap_.unmediate(view.get()); }

void ViewMap::onAdded(display::Event& e) {
  if (auto view = targetOf(e)) addView(view);
}

void ViewMap::onRemoved(display::Event& e) {
  if (auto view = targetOf(e)) removeView(view);
}

void ViewMap::onRootCreated(display::Event&) {
  auto d = displayFramework_.lock();
  if (!d) return;
  // Unhooked before the stage is offered, so a repeated event cannot offer it twice.
  d->removeEventListener(display::Event::ROOT_CREATED, this, &ViewMap::onRootCreated);
  addView(d->stage());
}

}  // namespace app

/*
 * Creates mediators for offered views and ends them on removal. mediate() compares the view's
 * runtime class with each mapping and records the new mediator in views_ under the view's address;
 * unmediate() and the destructor take the record out before ending its mediators. The record
 * shares ownership of the view, so the address stays valid as a key.
 */
#include "platform/mvc/MediatorMap.h"

#include <algorithm>

#include "platform/mvc/LocalEventMap.h"

namespace platform::mvc {

MediatorMap::MediatorMap(std::shared_ptr<EventBus> bus, const Logger& logger)
    : bus_(std::move(bus)), logger_(logger) {}

MediatorMap::~MediatorMap() {
  // Takes one record at a time from the front, so no iterator is held while a destroy() changes
  // views_.
  while (!views_.empty()) {
    Mediated m = std::move(views_.begin()->second);
    views_.erase(views_.begin());
    end(m);
  }
}

void MediatorMap::add(std::type_index viewClass, std::type_index mediatorClass, Factory make) {
  const bool known = std::any_of(mappings_.begin(), mappings_.end(), [&](const Mapping& m) {
    return m.viewClass == viewClass && m.mediatorClass == mediatorClass;
  });
  if (!known) mappings_.push_back(Mapping{viewClass, mediatorClass, std::move(make)});
}

void MediatorMap::mediate(const std::shared_ptr<display::DisplayObject>& view) {
  if (!view) return;
  const std::type_index viewClass(typeid(*view));
  // By index: a mediator's initialize() may add mappings or offer other views.
  for (std::size_t i = 0; i < mappings_.size(); ++i) {
    if (mappings_[i].viewClass != viewClass) continue;
    // The record is created at the first matching mapping, so a view whose class has none leaves
    // no entry.
    Mediated& mediated = views_[view.get()];
    mediated.view = view;
    // A mapping is identified by its index, which holds because mappings_ only grows.
    const bool has = std::any_of(mediated.byMapping.begin(), mediated.byMapping.end(),
                                 [i](const auto& p) { return p.first == i; });
    if (has) continue;
    std::shared_ptr<IMediator> mediator = mappings_[i].make();
    // Recorded before initialize(), so an offer of the same view from inside it finds it.
    mediated.byMapping.emplace_back(i, mediator);
    mediator->setEventMap(std::make_shared<LocalEventMap>());
    mediator->setEventDispatcher(bus_);
    mediator->setViewComponent(view);
    if (logger_.enabled(Logger::DEBUG))
      logger_.debug("MediatorMap", mediator->className() + " for " + view->className());
    mediator->initialize();
  }
}

void MediatorMap::unmediate(const display::DisplayObject* view) {
  auto it = views_.find(view);
  if (it == views_.end()) return;
  // Moved out and erased first, so a destroy() that calls back into this map finds no record for
  // the view. The local also keeps the view alive until end() returns.
  Mediated mediated = std::move(it->second);
  views_.erase(it);
  end(mediated);
}

void MediatorMap::end(Mediated& mediated) {
  for (auto& [index, mediator] : mediated.byMapping) {
    if (logger_.enabled(Logger::DEBUG))
      logger_.debug("MediatorMap", "end " + mediator->className() + " of " + mediated.view->className());
    mediator->destroy();
    mediator->setViewComponent(nullptr);
  }
}

std::vector<std::shared_ptr<IMediator>> MediatorMap::mediatorsOf(const display::DisplayObject* view) const {
  std::vector<std::shared_ptr<IMediator>> out;
  auto it = views_.find(view);
  if (it != views_.end())
    for (const auto& p : it->second.byMapping) out.push_back(p.second);
  return out;
}

}  // namespace platform::mvc

#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/IMediator.h"
#include "platform/mvc/Logger.h"

namespace platform::mvc {

// Gives views their mediators. A mapping pairs an exact view class with a
// mediator class:
//
//   mediatorMap.map<NewsHomeScreen>().toMediator<NewsHomeMediator>();
//
// mediate(view) makes, for each mapping of the view's exact class, one mediator
// unless the view already has one for that mapping; unmediate(view) ends them.
// Views are offered only by whoever watches the display list (the view map); a
// mapping has no effect on a view offered before it existed. A mediator holds
// its view until it ends.
class MediatorMap {
 public:
  using Factory = std::function<std::shared_ptr<IMediator>()>;

  template <class V>
  class Mapper {
   public:
    template <class M>
      requires std::derived_from<M, IMediator> && std::default_initializable<M>
    Mapper& toMediator() {
      map_.add(typeid(V), typeid(M), [] { return std::make_shared<M>(); });
      return *this;
    }

   private:
    friend class MediatorMap;
    explicit Mapper(MediatorMap& map) : map_(map) {}
    MediatorMap& map_;
  };

  MediatorMap(std::shared_ptr<EventBus> bus, const Logger& logger);
  // Ends the mediators still alive, so their bindings and listeners go with the context.
  ~MediatorMap();
  MediatorMap(const MediatorMap&) = delete;
  MediatorMap& operator=(const MediatorMap&) = delete;

  template <class V>
    requires std::derived_from<V, display::DisplayObject>
  Mapper<V> map() {
    return Mapper<V>(*this);
  }

  void mediate(const std::shared_ptr<display::DisplayObject>& view);
  void unmediate(const display::DisplayObject* view);

  // The mediators a view has now, in mapping order.
  std::vector<std::shared_ptr<IMediator>> mediatorsOf(const display::DisplayObject* view) const;

 private:
  struct Mapping {
    std::type_index viewClass;
    std::type_index mediatorClass;
    Factory make;
  };
  struct Mediated {
    std::shared_ptr<display::DisplayObject> view;
    std::vector<std::pair<std::size_t, std::shared_ptr<IMediator>>> byMapping;  // mapping index -> mediator
  };
  void add(std::type_index viewClass, std::type_index mediatorClass, Factory make);
  void end(Mediated& mediated);

  std::shared_ptr<EventBus> bus_;
  const Logger& logger_;
  std::vector<Mapping> mappings_;
  std::map<const display::DisplayObject*, Mediated> views_;
};

}  // namespace platform::mvc

#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/ICommand.h"
#include "platform/mvc/Logger.h"

namespace platform::mvc {

// Turns events on the bus into commands. A mapping is keyed by the pair (event
// type, exact event class): an event runs the commands of its own pair only, a
// new object of each, in mapping order, inside the dispatch. The bus listener is
// per type, so a type mapped only for another class still has a listener (the
// senders' hasEventListener test passes) and runs nothing. Mappings are never
// removed.
//
//   commandMap.map<NewsEvent>(NewsEvent::NEWS_LIST_EVENT).toCommand<NewsListCommand>();
//
// A command class with a field `event` that can hold a std::shared_ptr<E> gets
// the event there before execute().
class CommandMap {
 public:
  using Factory = std::function<std::shared_ptr<ICommand>(const std::shared_ptr<display::Event>&)>;

  template <class E>
  class Mapper {
   public:
    template <class C>
      requires std::derived_from<C, ICommand> && std::default_initializable<C>
    Mapper& toCommand() {
      map_.add(type_, typeid(E), [](const std::shared_ptr<display::Event>& event) -> std::shared_ptr<ICommand> {
        auto command = std::make_shared<C>();
        if constexpr (requires { command->event = std::static_pointer_cast<E>(event); })
          command->event = std::static_pointer_cast<E>(event);
        return command;
      }, typeid(C));
      return *this;
    }

   private:
    friend class CommandMap;
    Mapper(CommandMap& map, std::string type) : map_(map), type_(std::move(type)) {}
    CommandMap& map_;
    std::string type_;
  };

  CommandMap(std::shared_ptr<EventBus> bus, const Logger& logger);
  ~CommandMap();
  CommandMap(const CommandMap&) = delete;
  CommandMap& operator=(const CommandMap&) = delete;

  template <class E>
    requires std::derived_from<E, display::Event>
  Mapper<E> map(std::string_view type) {
    return Mapper<E>(*this, std::string(type));
  }

  // Whether any command is mapped to this pair.
  template <class E>
  bool hasMapping(std::string_view type) const {
    return mappings_.contains({std::string(type), std::type_index(typeid(E))});
  }

  // What this object listens to, and the closures it guarded, end with it.
  base::Lifetime& lifetime() { return lifetime_; }

 private:
  struct Entry {
    Factory make;
    std::type_index commandClass;
  };
  void add(const std::string& type, std::type_index eventClass, Factory make, std::type_index commandClass);
  void onEvent(display::Event& event);

  std::shared_ptr<EventBus> bus_;
  const Logger& logger_;
  std::map<std::pair<std::string, std::type_index>, std::vector<Entry>> mappings_;
  base::Lifetime lifetime_;
};

}  // namespace platform::mvc

#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/IConfig.h"
#include "platform/mvc/IExtension.h"
#include "platform/mvc/Logger.h"
#include "platform/mvc/MediatorMap.h"

namespace platform::mvc {

// The MVC context: the event bus, the command map, the mediator map, the log,
// the installed extensions and the configurations. Everything is wired by hand;
// there is no general injector.
//
//   context.install<Bundle>().configure<StartConfig>().configure(std::make_shared<ContextView>(stage));
//
// configure<C>() makes C, hands it the context, and runs its configure(), all
// before returning; a class is configured once per context. configure(object)
// passes any other object to the handlers registered for its kind.
class Context {
 public:
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Installs an extension once per class; it extends the context at once.
  template <class X>
    requires std::derived_from<X, IExtension> && std::default_initializable<X>
  Context& install() {
    if (!installed_.insert(typeid(X)).second) return *this;
    return install(std::make_shared<X>(), false);
  }
  Context& install(std::shared_ptr<IExtension> extension) { return install(std::move(extension), true); }

  template <class C>
    requires std::derived_from<C, IConfig> && std::default_initializable<C>
  Context& configure() {
    if (!configuredClasses_.insert(typeid(C)).second) return *this;
    return configure(std::static_pointer_cast<runtime::NativeObject>(std::make_shared<C>()));
  }
  // A configuration instance is injected and configured (once); any other object
  // goes to every handler of its kind.
  Context& configure(std::shared_ptr<runtime::NativeObject> object);

  // Registers a handler for configuration objects of kind T (or derived from it).
  template <class T>
  void addConfigHandler(std::function<void(const std::shared_ptr<T>&)> handler) {
    handlers_.push_back([handler = std::move(handler)](const std::shared_ptr<runtime::NativeObject>& o) {
      auto typed = std::dynamic_pointer_cast<T>(o);
      if (typed) handler(typed);
      return bool(typed);
    });
  }

  // The first installed extension of class X (or derived from it), or null.
  template <class X>
  std::shared_ptr<X> extension() const {
    for (const auto& e : extensions_)
      if (auto x = std::dynamic_pointer_cast<X>(e)) return x;
    return nullptr;
  }

  const std::shared_ptr<EventBus>& eventDispatcher() const { return bus_; }
  CommandMap& commandMap() { return *commandMap_; }
  MediatorMap& mediatorMap() { return *mediatorMap_; }
  Logger& logger() { return logger_; }
  const Logger& logger() const { return logger_; }
  int logLevel() const { return logger_.level(); }
  void setLogLevel(int level) { logger_.setLevel(level); }

  const std::shared_ptr<display::DisplayObjectContainer>& contextView() const { return contextView_; }
  void setContextView(std::shared_ptr<display::DisplayObjectContainer> view) { contextView_ = std::move(view); }

 private:
  using Handler = std::function<bool(const std::shared_ptr<runtime::NativeObject>&)>;
  Context& install(std::shared_ptr<IExtension> extension, bool checkClass);

  // Members die in reverse order: extensions and configurations (which watch the
  // display list) go first, then the maps, then the bus, the log last.
  Logger logger_;
  std::shared_ptr<EventBus> bus_;
  std::unique_ptr<CommandMap> commandMap_;
  std::unique_ptr<MediatorMap> mediatorMap_;
  std::shared_ptr<display::DisplayObjectContainer> contextView_;
  std::vector<Handler> handlers_;
  std::set<std::type_index> installed_;
  std::set<std::type_index> configuredClasses_;
  std::vector<std::shared_ptr<IConfig>> configs_;
  std::vector<std::shared_ptr<IExtension>> extensions_;
};

}  // namespace platform::mvc

/*
 * Builds the event bus with both maps around it, then routes installed extensions and
 * configuration objects. An extension runs as soon as it is installed and may register handlers;
 * configure() offers an object only to handlers present by then, so the extension has to come
 * before the objects it handles.
 */
#include "platform/mvc/Context.h"

#include <algorithm>

namespace platform::mvc {

Context::Context()
    : bus_(std::make_shared<EventBus>()),
      commandMap_(std::make_unique<CommandMap>(bus_, logger_)),
      mediatorMap_(std::make_unique<MediatorMap>(bus_, logger_)) {}

Context::~Context() {
  // Extensions first: what they made watches the display list and offers views to the maps.
  extensions_.clear();
  configs_.clear();
  handlers_.clear();
}

Context& Context::install(std::shared_ptr<IExtension> extension, bool checkClass) {
  if (!extension) return *this;
  if (checkClass) {
    const auto& e = *extension;
    // insert() reports false for a class already present, so a second instance is dropped without
    // extend() being called.
    if (!installed_.insert(typeid(e)).second) return *this;
  }
  extensions_.push_back(extension);
  extension->extend(*this);
  return *this;
}

Context& Context::configure(std::shared_ptr<runtime::NativeObject> object) {
  if (!object) return *this;
  if (auto config = std::dynamic_pointer_cast<IConfig>(object)) {
    if (std::find(configs_.begin(), configs_.end(), config) != configs_.end()) return *this;
    configs_.push_back(config);
    config->inject(*this);
    config->configure();
    return *this;
  }
  bool handled = false;
  // By index: a handler may register further handlers.
  for (std::size_t i = 0; i < handlers_.size(); ++i) {
    // Copied out, because a handler that registers another can reallocate handlers_ while it runs.
    Handler handler = handlers_[i];
    handled = handler(object) || handled;
  }
  if (!handled) logger_.warn("Context", "nothing handles the configuration object " + object->className());
  return *this;
}

}  // namespace platform::mvc

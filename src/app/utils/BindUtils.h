#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/utils/BindData.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Value.h"

namespace app {

// One one-way binding from a property of an observable host (as a rule the data
// store) to a setter or to a property of a target. Bindings are made only through
// bindSetter and bindProperty and are kept in a class-level registry by index; the
// class-level lookup maps a property name to the latest setter binding made for that
// name, over all hosts (property bindings never enter it).
//
// Each binding listens to its host's "change" announcements; on one that names its
// property and whose new value differs loosely from the old, it calls its setter with
// the new value and then writes its target's property. Bindings of one host hear an
// announcement in the order they were made.
//
//   auto b = BindUtils::bindSetter([this](const Value& v) { setList(v); }, store, "newsVector");
//   BindUtils::getBind("newsVector");   // b, until a later binding of that name
//   b->clear();                         // ends it; also drops the lookup entry of its name
class BindUtils : public std::enable_shared_from_this<BindUtils> {
  struct Token {
    explicit Token() = default;
  };

 public:
  using Value = platform::runtime::Value;
  using Setter = std::function<void(const Value&)>;

  // What the original raised when a binding was made directly; here the constructor
  // takes a private token, so the rule holds at compile time.
  static constexpr std::string_view kDirectConstructionError = "该类不允许直接实例化";

  // Binds `fun` to changes of property `key` of `host`. With applyNow, `fun` first gets
  // the host's current value (before the binding exists), absent values included.
  // The binding replaces the lookup's entry for `key`.
  static std::shared_ptr<BindUtils> bindSetter(Setter fun, std::shared_ptr<BindData> host, std::string key,
                                               bool applyNow = false);
  // Binds property `targetProperty` of `target` to property `hostProperty` of `host`.
  // With applyNow the host's value is copied over first. Registry only, never the lookup.
  static std::shared_ptr<BindUtils> bindProperty(std::shared_ptr<BindData> target, std::string targetProperty,
                                                 std::shared_ptr<BindData> host, std::string hostProperty,
                                                 bool applyNow = false);
  // The latest setter binding the lookup holds for that property name, or none.
  static std::shared_ptr<BindUtils> getBind(std::string_view key);
  // Clears every binding of the registry, resets the counter to 0 and starts an
  // empty registry.
  static void allUnbind();
  // Live bindings in the registry (for diagnostics and tests).
  static std::size_t registrySize();

  BindUtils(Token, std::shared_ptr<BindData> host, std::string property, Setter setter,
            std::shared_ptr<BindData> target, std::string targetProperty);
  BindUtils(const BindUtils&) = delete;
  BindUtils& operator=(const BindUtils&) = delete;
  ~BindUtils();

  // Starts listening to the host again (after unbind).
  void bind();
  // Stops listening; the binding stays in the registry and the lookup.
  void unbind();
  // Ends the binding: stops listening, forgets host, setter and target, removes it from
  // the registry and removes the lookup's entry for its key name, whichever binding
  // that entry holds by then. A second clear repeats the lookup removal.
  void clear();

  int index() const { return index_; }
  const std::string& propertyName() const { return property_; }
  // The name it stands under in the lookup; empty for property bindings.
  const std::string& keyName() const { return keyName_; }
  bool isListening() const { return listening_; }
  bool isCleared() const { return cleared_; }
  const std::shared_ptr<BindData>& host() const { return host_; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onChange(platform::display::Event& e);

  std::shared_ptr<BindData> host_;
  std::string property_;
  Setter setter_;
  std::shared_ptr<BindData> target_;
  std::string targetProperty_;
  std::string keyName_;
  int index_ = 0;
  bool listening_ = false;
  bool cleared_ = false;
  platform::base::Lifetime lifetime_;
};

}  // namespace app

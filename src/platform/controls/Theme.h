#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/KitDefaults.h"

namespace platform::controls {

// The base of an application theme: it watches a root (the stage) and styles
// every control added anywhere under it, once, at its first addition. Styling
// runs synchronously inside the add, before the control's initialize(), so
// what an initializer sets replaces what the app set before adding, and what
// the app sets afterwards stays.
//
// Which initializers style a control:
// 1. every class-and-subclasses initializer whose class the control is of,
//    in the order they were registered;
// 2. for the control's exact class, the initializer of each of its style
//    names (styleName, then styleNameList) registered for that class; when
//    there is none, the class's plain initializer.
// A subclass gets nothing from a registration of its base class alone.
// Controls already under the root when the theme is made are left as they are.
class Theme {
 public:
  using Initializer = std::function<void(Control&)>;

  explicit Theme(const std::shared_ptr<display::DisplayObjectContainer>& root);
  virtual ~Theme();
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;

  // Registers (or replaces) the initializer of an exact class, or of the pair
  // of that class and a style name when `styleName` is not empty.
  void setInitializerForClass(std::type_index type, Initializer initializer, const std::string& styleName = {});
  template <class T>
  void setInitializerForClass(std::function<void(T&)> initializer, const std::string& styleName = {}) {
    setInitializerForClass(
        std::type_index(typeid(T)), [fn = std::move(initializer)](Control& c) { fn(static_cast<T&>(c)); },
        styleName);
  }
  void clearInitializerForClass(std::type_index type, const std::string& styleName = {});

  // Registers (or replaces) the initializer of a class and all its subclasses.
  template <class T>
  void setInitializerForClassAndSubclasses(std::function<void(T&)> initializer) {
    setInitializerForClassAndSubclasses(
        std::type_index(typeid(T)), [](const Control& c) { return dynamic_cast<const T*>(&c) != nullptr; },
        [fn = std::move(initializer)](Control& c) { fn(static_cast<T&>(c)); });
  }
  void setInitializerForClassAndSubclasses(std::type_index type, std::function<bool(const Control&)> isOfClass,
                                           Initializer initializer);

  // Styles a control now, unless it was styled already (the watcher calls this).
  void styleControl(Control& control);

  // The watched root, or null once it is gone.
  std::shared_ptr<display::DisplayObjectContainer> root() const { return root_.lock(); }
  // Stops watching; controls added afterwards are not styled.
  virtual void dispose();

  // What the theme listens to ends with it.
  base::Lifetime& lifetime() { return lifetime_; }

 private:
  struct SubclassEntry {
    std::type_index type;
    std::function<bool(const Control&)> isOfClass;
    Initializer initializer;
  };
  struct ClassEntry {
    Initializer plain;
    std::map<std::string, Initializer> byStyleName;
  };

  void onAdded(display::Event& e);
  void styleSubtree(display::DisplayObject& object);

  std::weak_ptr<display::DisplayObjectContainer> root_;
  display::DisplayObjectContainer* watched_ = nullptr;
  std::vector<SubclassEntry> subclassInitializers_;
  std::map<std::type_index, ClassEntry> classInitializers_;
  base::Lifetime lifetime_;
};

}  // namespace platform::controls

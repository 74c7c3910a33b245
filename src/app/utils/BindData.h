#pragma once

#include <string>
#include <string_view>

#include "app/utils/DataChangeEvent.h"
#include "platform/base/EventDispatcher.h"
#include "platform/base/Value.h"

namespace app {

// The observable base: a subclass keeps each property in a private field behind a
// getter and a setter; the setter hands the new value to valueChanged, which stores
// it and announces a DataChangeEvent ("change") when it differs from the old one.
// Listeners run inside the setter, before it returns.
//
// Values differ by loose inequality (differs() below): the same object or list, equal
// texts, numbers or booleans are equal, and so are null and undefined; a new object
// or list differs even with equal contents; NaN differs from everything, itself too.
class BindData : public platform::display::EventDispatcher {
 public:
  using Value = platform::runtime::Value;

  // The property of that public name as a dynamic value (undefined when there is none).
  virtual Value getProperty(std::string_view name) const;
  // Writes the property of that public name, converted to its type, without announcing.
  // Returns false when there is no such property.
  virtual bool setProperty(std::string_view name, const Value& value);

  // Writes a property by name the way its public setter does: converted, stored and
  // announced when it changed.
  virtual void setValue(std::string_view name, const Value& value) { valueChanged(name, value); }

  // Loose inequality of two dynamic values, as the announcements use it.
  static bool differs(const Value& a, const Value& b) { return !a.looseEquals(b); }

  std::string className() const override { return "BindData"; }

 protected:
  // Stores the value through setProperty and announces the change when the stored
  // value (read back, so converted to the property's type) differs from the old one.
  void valueChanged(std::string_view name, const Value& newValue);
  // Sends the change announcement; skipped cheaply when nobody listens.
  void announce(std::string_view name, Value oldValue, Value newValue);

  // The typed form of valueChanged for a field of kind K (FieldKinds.h), whose value is
  // already converted: stores it, and announces when it differs loosely from the old.
  template <class K>
  void store(std::string_view name, typename K::type& field, typename K::type value) {
    if (!K::differs(field, value) || !hasEventListener(DataChangeEvent::CHANGE)) {
      field = std::move(value);  // the store always happens, equal or not
      return;
    }
    Value oldValue = K::get(field);
    field = std::move(value);
    announce(name, std::move(oldValue), K::get(field));
  }
};

}  // namespace app

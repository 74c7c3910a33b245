#include "app/utils/BindData.h"

#include <utility>

#include "app/utils/DataChangeEvent.h"

namespace app {

BindData::Value BindData::getProperty(std::string_view) const { return Value(); }

bool BindData::setProperty(std::string_view, const Value&) { return false; }

void BindData::valueChanged(std::string_view name, const Value& newValue) {
  Value oldValue = getProperty(name);
  setProperty(name, newValue);  // the store always happens, equal or not
  Value stored = getProperty(name);
  if (differs(oldValue, stored)) announce(name, std::move(oldValue), std::move(stored));
}

void BindData::announce(std::string_view name, Value oldValue, Value newValue) {
  if (!hasEventListener(DataChangeEvent::CHANGE)) return;
  DataChangeEvent event{std::string(name), std::move(oldValue), std::move(newValue)};
  dispatchEvent(event);
}

}  // namespace app

#pragma once

#include "app/utils/ValueObject.h"
#include "platform/base/Value.h"

namespace app {

// Base of value objects that can also be filled by exact field names, outside the
// translation: parse copies every key of a keyed object whose name equals a field
// (no change of case) with the setter's conversions, absent values included;
// parseFieldValues does the same from a list of names and a list of values.
class BaseData : public ValueObject {
 public:
  SORVANI_VO(BaseData)

  void parse(const Value& data);
  void parseFieldValues(const Value& fields, const Value& values);

 private:
  void setField(std::string_view name, const Value& value);
};

}  // namespace app

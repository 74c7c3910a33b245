#include "app/utils/BaseData.h"

#include <string>

namespace app {

SORVANI_VO_DEFINE(BaseData)

void BaseData::setField(std::string_view name, const Value& value) {
  const auto* field = fieldTable().find(name);
  if (!field) return;
  if (const char* failure = field->set(*this, value, field->name)) vo::reportFailure(className(), name, failure);
}

void BaseData::parse(const Value& data) {
  data.forEach([this](const std::string& key, const Value& value) { setField(key, value); });
}

void BaseData::parseFieldValues(const Value& fields, const Value& values) {
  const std::size_t n = fields.length();
  for (std::size_t i = 0; i < n; ++i) {
    const Value name = fields.at(i);
    if (name.isString()) setField(name.asString(), values.at(i));
  }
}

}  // namespace app

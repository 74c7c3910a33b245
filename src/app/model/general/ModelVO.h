/*
 * Declares a car model record with a stored id and a label derived from its name.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/utils/ValueObject.h"

namespace app {

// A car model of a series.
class ModelVO : public ValueObject {
 public:
  SORVANI_VO(ModelVO,
             (Int, id),
             (Text, name),
             (Text, cars_code))

  static constexpr std::string_view kComputed[] = {"text"};
  // Refers to the field itself, so the reference must not outlive this object.
  const std::optional<std::string>& text() const { return name; }
};

}  // namespace app

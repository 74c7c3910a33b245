/*
 * Declares a dealer record that derives its id and its label from two served fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/ValueObject.h"

namespace app {

// A dealer offering test drives.
class GettrydealerVO : public ValueObject {
 public:
  SORVANI_VO(GettrydealerVO,
             (Int, dealerid),
             (Text, dealername))

  static constexpr std::string_view kComputed[] = {"text"};
  std::int32_t id() const { return dealerid; }
  // Refers to the field itself, so an absent dealername gives an absent label.
  const std::optional<std::string>& text() const { return dealername; }
};

}  // namespace app

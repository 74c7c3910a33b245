#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/utils/ValueObject.h"

namespace app {

// A district of any level, a car brand or a car series. Its id is the server's value
// as it comes (a number or a text).
class DistrictVO : public ValueObject {
 public:
  SORVANI_VO(DistrictVO,
             (Any, id),
             (Text, name))

  static constexpr std::string_view kComputed[] = {"text"};
  const std::optional<std::string>& text() const { return name; }
};

}  // namespace app

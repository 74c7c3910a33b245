#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/utils/ValueObject.h"

namespace app {

// One option of the static tables.
class GeneralTypeSimpleVO : public ValueObject {
 public:
  SORVANI_VO(GeneralTypeSimpleVO,
             (Int, key),    // the option's value sent back to the server
             (Text, name))  // its label

  static constexpr std::string_view kComputed[] = {"text"};
  // The label picker lists show.
  const std::optional<std::string>& text() const { return name; }
};

}  // namespace app

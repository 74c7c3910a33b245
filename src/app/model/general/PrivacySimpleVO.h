#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/utils/ValueObject.h"

namespace app {

// One album privacy choice of the static tables.
class PrivacySimpleVO : public ValueObject {
 public:
  SORVANI_VO(PrivacySimpleVO,
             (Int, key),
             (Text, friendname))  // the label

  static constexpr std::string_view kComputed[] = {"text"};
  const std::optional<std::string>& text() const { return friendname; }
};

}  // namespace app

#pragma once

#include <optional>
#include <string>

#include "app/utils/ValueObject.h"

namespace app {

// One result of the part search.
class PartInfoVO : public ValueObject {
 public:
  SORVANI_VO(PartInfoVO,
             (Text, sp_name),   // part name
             (Text, sp_price))  // price including tax, as served

  const std::optional<std::string>& id() const { return sp_name; }
};

}  // namespace app

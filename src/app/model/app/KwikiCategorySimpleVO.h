#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One category of the car encyclopedia.
class KwikiCategorySimpleVO : public ValueObject {
 public:
  SORVANI_VO(KwikiCategorySimpleVO,
             (Int, cid),
             (Text, name))

  std::int32_t id() const { return cid; }
};

}  // namespace app

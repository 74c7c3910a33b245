#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One sub-category of a mall category. Its `id` is a field of its own, as the server sends it.
class MallCateChildVO : public ValueObject {
 public:
  SORVANI_VO(MallCateChildVO,
             (Int, id),
             (Text, name))
};

}  // namespace app

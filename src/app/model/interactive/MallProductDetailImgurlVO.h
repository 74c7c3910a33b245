#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One picture of a product's pager. Its id is absent.
class MallProductDetailImgurlVO : public ValueObject {
 public:
  SORVANI_VO(MallProductDetailImgurlVO,
             (Text, imgurl))   // path on the club server or full address

  platform::runtime::Value id() const { return nullptr; }
};

}  // namespace app

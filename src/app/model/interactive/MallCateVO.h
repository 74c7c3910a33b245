#pragma once

#include "app/model/interactive/MallCateChildVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One mall category. It has sub-categories when `children` is set and not empty; it
// stays unset when the server sends none.
class MallCateVO : public ValueObject {
 public:
  SORVANI_VO(MallCateVO,
             (Int, cat_id),
             (Text, cat_name),
             (Text, img),
             (ListOf<MallCateChildVO>, children))
};

}  // namespace app

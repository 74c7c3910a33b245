#pragma once

#include "app/model/app/KwikiCategorySimpleVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One node of the encyclopedia's category tree: a top category and its sub-categories.
class KwikiCategoryVO : public ValueObject {
 public:
  SORVANI_VO(KwikiCategoryVO,
             (Object<KwikiCategorySimpleVO>, parent),
             (ListOf<KwikiCategorySimpleVO>, child))   // in reply order
};

}  // namespace app

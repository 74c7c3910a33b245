#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One official news title.
class NewsSimpleVO : public ValueObject {
 public:
  SORVANI_VO(NewsSimpleVO,
             (Int, aid),     // article id; also the id
             (Text, title),
             (Int, is_new))  // 1 marks a new article

  std::int32_t id() const { return aid; }
};

}  // namespace app

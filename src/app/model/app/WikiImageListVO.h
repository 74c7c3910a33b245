#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One picture entry of the encyclopedia's picture list.
class WikiImageListVO : public ValueObject {
 public:
  SORVANI_VO(WikiImageListVO,
             (Int, imgid),          // picture set id
             (Int, did),            // entry id
             (Text, title),
             (Text, summary),
             (Text, attachment))    // picture path or full address

  std::int32_t id() const { return did; }
};

}  // namespace app

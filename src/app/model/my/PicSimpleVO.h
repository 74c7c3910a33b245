#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One picture of an album.
class PicSimpleVO : public ValueObject {
 public:
  SORVANI_VO(PicSimpleVO,
             (Int, albumid),   // the album holding it
             (Int, picid),
             (Text, filename),
             (Text, title),    // shown under the picture
             (Text, pic))      // path or address of the picture

  std::int32_t id() const { return picid; }
};

}  // namespace app

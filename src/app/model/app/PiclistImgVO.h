#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One picture of an encyclopedia picture entry.
class PiclistImgVO : public ValueObject {
 public:
  SORVANI_VO(PiclistImgVO,
             (Int, imgid),
             (Text, description),   // picture title
             (Text, filetype),
             (Text, attachment),    // picture path or full address
             (Int, filesize))

  std::int32_t id() const { return imgid; }
};

}  // namespace app

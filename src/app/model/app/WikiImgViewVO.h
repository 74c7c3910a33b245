#pragma once

#include <cstdint>

#include "app/model/app/PiclistImgVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One encyclopedia picture entry with its pictures, for the picture viewer.
class WikiImgViewVO : public ValueObject {
 public:
  SORVANI_VO(WikiImgViewVO,
             (Int, did),       // entry id
             (Text, title),
             (Text, summary),
             (Text, author),
             (ListOf<PiclistImgVO>, piclist))

  std::int32_t id() const { return did; }
};

}  // namespace app

#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One featured encyclopedia entry.
class WikiListItemVO : public ValueObject {
 public:
  SORVANI_VO(WikiListItemVO,
             (Int, imgid),
             (Int, did),       // entry id
             (Text, title),
             (Text, summary))

  std::int32_t id() const { return did; }
};

}  // namespace app

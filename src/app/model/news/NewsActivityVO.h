#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One market activity of the news tab.
class NewsActivityVO : public ValueObject {
 public:
  SORVANI_VO(NewsActivityVO,
             (Int, aid),        // also the id
             (Text, title),
             (Text, summary),   // HTML text
             (Text, thumbpic))  // picture path or address

  std::int32_t id() const { return aid; }
};

}  // namespace app

#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One encyclopedia entry with its body.
class KWikiDocVO : public ValueObject {
 public:
  SORVANI_VO(KWikiDocVO,
             (Int, did),        // entry id
             (Text, title),
             (Text, content))   // the body, HTML

  std::int32_t id() const { return did; }
};

}  // namespace app

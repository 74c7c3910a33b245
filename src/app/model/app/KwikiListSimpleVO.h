#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One entry of an encyclopedia category list or search result.
class KwikiListSimpleVO : public ValueObject {
 public:
  SORVANI_VO(KwikiListSimpleVO,
             (Int, did),       // entry id
             (Text, title),
             (Text, time),
             (Text, author),
             (Text, summary),
             (Int, views),
             (Int, edits))
};

}  // namespace app

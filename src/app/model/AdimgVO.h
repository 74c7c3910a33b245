#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// One advert or carousel picture (no id).
class AdimgVO : public ValueObject {
 public:
  SORVANI_VO(AdimgVO,
             (Text, imgurl),  // path of the picture, or a full address
             (Text, url),     // link address
             (Text, name),    // advert name, the carousel caption
             (Int, aid))      // the news article opened on a tap; 0 when none
};

}  // namespace app

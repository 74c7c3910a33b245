#include "app/model/AdimgVO.h"

namespace app {

SORVANI_VO_DEFINE(AdimgVO)

}  // namespace app

#include "app/model/general/DistrictVO.h"

namespace app {

SORVANI_VO_DEFINE(DistrictVO)

}  // namespace app

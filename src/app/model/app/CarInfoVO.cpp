#include "app/model/app/CarInfoVO.h"

namespace app {

SORVANI_VO_DEFINE(CarInfoVO)

}  // namespace app

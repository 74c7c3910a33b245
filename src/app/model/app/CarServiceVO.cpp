#include "app/model/app/CarServiceVO.h"

namespace app {

SORVANI_VO_DEFINE(CarServiceVO)

}  // namespace app

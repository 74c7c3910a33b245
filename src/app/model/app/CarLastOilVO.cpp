#include "app/model/app/CarLastOilVO.h"

namespace app {

SORVANI_VO_DEFINE(CarLastOilVO)

}  // namespace app

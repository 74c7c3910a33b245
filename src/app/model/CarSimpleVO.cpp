#include "app/model/CarSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(CarSimpleVO)

}  // namespace app

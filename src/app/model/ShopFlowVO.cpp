#include "app/model/ShopFlowVO.h"

namespace app {

SORVANI_VO_DEFINE(ShopFlowVO)

}  // namespace app

#include "app/model/PartInfoVO.h"

namespace app {

SORVANI_VO_DEFINE(PartInfoVO)

}  // namespace app

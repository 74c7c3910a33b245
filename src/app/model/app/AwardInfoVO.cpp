#include "app/model/app/AwardInfoVO.h"

namespace app {

SORVANI_VO_DEFINE(AwardInfoVO)

}  // namespace app

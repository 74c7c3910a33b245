#include "app/model/app/FeeSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(FeeSimpleVO)

}  // namespace app

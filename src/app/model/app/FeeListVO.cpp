#include "app/model/app/FeeListVO.h"

namespace app {

SORVANI_VO_DEFINE(FeeListVO)

}  // namespace app

#include "app/model/general/ModelVO.h"

namespace app {

SORVANI_VO_DEFINE(ModelVO)

}  // namespace app

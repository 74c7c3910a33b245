#include "app/model/interactive/HotCartVO.h"

namespace app {

SORVANI_VO_DEFINE(HotCartVO)

}  // namespace app

#include "app/model/MallProductVO.h"

namespace app {

SORVANI_VO_DEFINE(MallProductVO)

}  // namespace app

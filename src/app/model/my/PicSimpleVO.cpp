#include "app/model/my/PicSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(PicSimpleVO)

}  // namespace app

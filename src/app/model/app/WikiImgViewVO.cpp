#include "app/model/app/WikiImgViewVO.h"

namespace app {

SORVANI_VO_DEFINE(WikiImgViewVO)

}  // namespace app

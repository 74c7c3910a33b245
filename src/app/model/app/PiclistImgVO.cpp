#include "app/model/app/PiclistImgVO.h"

namespace app {

SORVANI_VO_DEFINE(PiclistImgVO)

}  // namespace app

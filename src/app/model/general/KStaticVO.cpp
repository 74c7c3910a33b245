#include "app/model/general/KStaticVO.h"

namespace app {

SORVANI_VO_DEFINE(KStaticVO)

}  // namespace app

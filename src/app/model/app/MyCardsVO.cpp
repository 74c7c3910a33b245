#include "app/model/app/MyCardsVO.h"

namespace app {

SORVANI_VO_DEFINE(MyCardsVO)

}  // namespace app

/*
 * Supplies the macro-made definitions of a booking whose id, servicenum, may be absent.
 */
#include "app/model/app/MyBookServiceVO.h"

namespace app {

SORVANI_VO_DEFINE(MyBookServiceVO)

}  // namespace app

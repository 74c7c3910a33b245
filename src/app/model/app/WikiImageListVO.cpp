/*
 * Supplies the macro-made definitions of a record identified by did, not by imgid.
 */
#include "app/model/app/WikiImageListVO.h"

namespace app {

SORVANI_VO_DEFINE(WikiImageListVO)

}  // namespace app

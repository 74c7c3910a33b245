/*
 * Supplies the macro-made definitions of a featured entry whose id() is did, not imgid.
 */
#include "app/model/app/WikiListItemVO.h"

namespace app {

SORVANI_VO_DEFINE(WikiListItemVO)

}  // namespace app

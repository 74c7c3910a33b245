/*
 * Supplies the macro-made definitions of a list entry that declares no id() over did.
 */
#include "app/model/app/KwikiListSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(KwikiListSimpleVO)

}  // namespace app

/*
 * Supplies the macro-made definitions of an option whose text() is its name.
 */
#include "app/model/general/GeneralTypeSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(GeneralTypeSimpleVO)

}  // namespace app

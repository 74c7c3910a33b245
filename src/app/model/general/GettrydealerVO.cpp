/*
 * Supplies the macro-made definitions of a dealer whose text() is its dealername.
 */
#include "app/model/general/GettrydealerVO.h"

namespace app {

SORVANI_VO_DEFINE(GettrydealerVO)

}  // namespace app

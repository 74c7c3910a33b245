/*
 * Supplies the macro definition for the record of a listed driver group.
 */
#include "app/model/interactive/DriverGroupVO.h"

namespace app {

SORVANI_VO_DEFINE(DriverGroupVO)

}  // namespace app

/*
 * Provides the macro definition that completes the driver activity record.
 */
#include "app/model/interactive/DriverActivityVO.h"

namespace app {

SORVANI_VO_DEFINE(DriverActivityVO)

}  // namespace app

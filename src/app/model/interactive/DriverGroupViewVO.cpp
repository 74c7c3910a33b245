/*
 * Defines the driver group card; its forGroup helper stays in the header.
 */
#include "app/model/interactive/DriverGroupViewVO.h"

namespace app {

SORVANI_VO_DEFINE(DriverGroupViewVO)

}  // namespace app

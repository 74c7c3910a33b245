/*
 * Supplies the macro-made definitions of a station whose text() is its servicename.
 */
#include "app/model/general/ServiceStationSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(ServiceStationSimpleVO)

}  // namespace app

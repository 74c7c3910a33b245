/*
 * Supplies the macro-made definitions of a station record laid out like ServeDealerSimpleVO.
 */
#include "app/model/app/ServeStationSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(ServeStationSimpleVO)

}  // namespace app

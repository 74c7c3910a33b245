/*
 * Supplies the macro definition for the commodity record that others extend.
 */
#include "app/model/interactive/MallCommodityVO.h"

namespace app {

SORVANI_VO_DEFINE(MallCommodityVO)

}  // namespace app

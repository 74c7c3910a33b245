/*
 * Defines the mall category record, whose field list stays in the header.
 */
#include "app/model/interactive/MallCateVO.h"

namespace app {

SORVANI_VO_DEFINE(MallCateVO)

}  // namespace app

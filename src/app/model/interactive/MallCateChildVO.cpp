/*
 * Provides the macro definition for a mall sub-category record.
 */
#include "app/model/interactive/MallCateChildVO.h"

namespace app {

SORVANI_VO_DEFINE(MallCateChildVO)

}  // namespace app

/*
 * Supplies the out-of-line definitions behind this record's field table.
 */
#include "app/model/CommunityThemeDetailVO.h"

namespace app {

SORVANI_VO_DEFINE(CommunityThemeDetailVO)

}  // namespace app

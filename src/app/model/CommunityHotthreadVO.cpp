/*
 * Supplies the out-of-line definitions for the header's field table.
 */
#include "app/model/CommunityHotthreadVO.h"

namespace app {

SORVANI_VO_DEFINE(CommunityHotthreadVO)

}  // namespace app

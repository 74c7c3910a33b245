/*
 * Defines, through the macro, the record of a single thread post.
 */
#include "app/model/interactive/CommunityThemePostVO.h"

namespace app {

SORVANI_VO_DEFINE(CommunityThemePostVO)

}  // namespace app

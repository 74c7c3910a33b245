/*
 * Supplies the macro-made definitions of a sub-board identified by its fid.
 */
#include "app/model/interactive/CommunityForumSecThdVO.h"

namespace app {

SORVANI_VO_DEFINE(CommunityForumSecThdVO)

}  // namespace app

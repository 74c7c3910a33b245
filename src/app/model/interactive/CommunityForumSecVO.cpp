/*
 * Places the macro definition for the forum board record in one source file.
 */
#include "app/model/interactive/CommunityForumSecVO.h"

namespace app {

SORVANI_VO_DEFINE(CommunityForumSecVO)

}  // namespace app

/*
 * Gives the board group record its macro definition, outside the header.
 */
#include "app/model/interactive/CommunityForumVO.h"

namespace app {

SORVANI_VO_DEFINE(CommunityForumVO)

}  // namespace app

/*
 * Supplies the macro-made definitions of a record nesting two AwardInfoVO lists.
 */
#include "app/model/app/FriendMeetIntroVO.h"

namespace app {

SORVANI_VO_DEFINE(FriendMeetIntroVO)

}  // namespace app

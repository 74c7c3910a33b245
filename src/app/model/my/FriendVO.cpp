#include "app/model/my/FriendVO.h"

namespace app {

SORVANI_VO_DEFINE(FriendVO)

}  // namespace app

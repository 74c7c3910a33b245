#include "app/model/my/AccountLogVO.h"

namespace app {

SORVANI_VO_DEFINE(AccountLogVO)

}  // namespace app

#include "app/model/RoleVO.h"

namespace app {

SORVANI_VO_DEFINE(RoleVO)

}  // namespace app

/*
 * Defines the record of a group's people by naming its class.
 */
#include "app/model/interactive/DriverGroupMemberVO.h"

namespace app {

SORVANI_VO_DEFINE(DriverGroupMemberVO)

}  // namespace app

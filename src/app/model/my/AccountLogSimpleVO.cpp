/*
 * Provides the macro definition for one entry of the points record.
 */
#include "app/model/my/AccountLogSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(AccountLogSimpleVO)

}  // namespace app

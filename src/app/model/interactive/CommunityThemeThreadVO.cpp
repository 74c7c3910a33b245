/*
 * Supplies the macro definition behind the record of a listed thread.
 */
#include "app/model/interactive/CommunityThemeThreadVO.h"

namespace app {

SORVANI_VO_DEFINE(CommunityThemeThreadVO)

}  // namespace app

/*
 * Puts the thread detail record's macro definition in its own source file.
 */
#include "app/model/interactive/CommunityThemeVO.h"

namespace app {

SORVANI_VO_DEFINE(CommunityThemeVO)

}  // namespace app

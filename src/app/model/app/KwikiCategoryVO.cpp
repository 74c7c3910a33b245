/*
 * Supplies the macro-made definitions of a node with one parent object and a child list.
 */
#include "app/model/app/KwikiCategoryVO.h"

namespace app {

SORVANI_VO_DEFINE(KwikiCategoryVO)

}  // namespace app

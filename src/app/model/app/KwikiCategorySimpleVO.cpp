/*
 * Supplies the macro-made definitions of a category identified by its cid.
 */
#include "app/model/app/KwikiCategorySimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(KwikiCategorySimpleVO)

}  // namespace app

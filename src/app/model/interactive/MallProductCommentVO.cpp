/*
 * Places the product comment record's macro definition outside its header.
 */
#include "app/model/interactive/MallProductCommentVO.h"

namespace app {

SORVANI_VO_DEFINE(MallProductCommentVO)

}  // namespace app

/*
 * Supplies the macro-made definitions of an emoticon whose id is text, not a number.
 */
#include "app/model/general/SmileSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(SmileSimpleVO)

}  // namespace app

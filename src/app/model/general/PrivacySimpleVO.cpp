/*
 * Supplies the macro-made definitions of a choice whose text() is its friendname.
 */
#include "app/model/general/PrivacySimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(PrivacySimpleVO)

}  // namespace app

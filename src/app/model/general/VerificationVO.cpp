/*
 * Supplies the macro-made definitions of a record of two text fields without defaults.
 */
#include "app/model/general/VerificationVO.h"

namespace app {

SORVANI_VO_DEFINE(VerificationVO)

}  // namespace app

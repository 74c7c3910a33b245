/*
 * Supplies the macro-made definitions of a field record whose id() stays null despite fieldid.
 */
#include "app/model/interactive/ActivityValueVO.h"

namespace app {

SORVANI_VO_DEFINE(ActivityValueVO)

}  // namespace app

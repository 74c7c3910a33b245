/*
 * Supplies the macro-made definitions of a dealer record that declares no id() over dealerid.
 */
#include "app/model/app/ServeDealerSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(ServeDealerSimpleVO)

}  // namespace app

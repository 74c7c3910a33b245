/*
 * Supplies the macro definition for the market activity record.
 */
#include "app/model/news/NewsActivityVO.h"

namespace app {

SORVANI_VO_DEFINE(NewsActivityVO)

}  // namespace app

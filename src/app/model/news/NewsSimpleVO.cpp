#include "app/model/news/NewsSimpleVO.h"

namespace app {

SORVANI_VO_DEFINE(NewsSimpleVO)

}  // namespace app

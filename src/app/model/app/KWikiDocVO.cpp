#include "app/model/app/KWikiDocVO.h"

namespace app {

SORVANI_VO_DEFINE(KWikiDocVO)

}  // namespace app

#include "app/model/HistoryorderVO.h"

namespace app {

SORVANI_VO_DEFINE(HistoryorderVO)

}  // namespace app

#include "app/model/app/ReportVO.h"

namespace app {

SORVANI_VO_DEFINE(ReportVO)

}  // namespace app

#include "app/model/GPSVO.h"

namespace app {

SORVANI_VO_DEFINE(GPSVO)

}  // namespace app

#include "app/model/app/KcardApplysVO.h"

namespace app {

SORVANI_VO_DEFINE(KcardApplysVO)

}  // namespace app

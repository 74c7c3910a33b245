/*
 * Defines the one-field picture record used by the product detail.
 */
#include "app/model/interactive/MallProductDetailImgurlVO.h"

namespace app {

SORVANI_VO_DEFINE(MallProductDetailImgurlVO)

}  // namespace app

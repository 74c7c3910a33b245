/*
 * Defines the product detail with the same macro as its base record.
 */
#include "app/model/interactive/MallProductDetailVO.h"

namespace app {

SORVANI_VO_DEFINE(MallProductDetailVO)

}  // namespace app

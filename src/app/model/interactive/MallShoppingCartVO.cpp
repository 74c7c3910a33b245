/*
 * Defines the cart line record; its chosen quantity is kept in the header.
 */
#include "app/model/interactive/MallShoppingCartVO.h"

namespace app {

SORVANI_VO_DEFINE(MallShoppingCartVO)

}  // namespace app

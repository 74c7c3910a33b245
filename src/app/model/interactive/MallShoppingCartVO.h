#pragma once

#include "app/model/interactive/MallCommodityVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One line of the member's cart: the commodity's fields, the quantity and the line's id.
class MallShoppingCartVO : public MallCommodityVO {
 public:
  SORVANI_VO_EXTENDS(MallShoppingCartVO, MallCommodityVO,
                     (Int, number),    // quantity held in the server's cart
                     (Int, rec_id))    // id of the cart line
};

}  // namespace app

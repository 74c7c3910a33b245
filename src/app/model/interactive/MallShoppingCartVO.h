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

  // The quantity the member chose for the line on the cart screen: the server's `number`
  // until the stepper changes it. It is the line's, so it survives the scrolling of the
  // list; a new cart reply brings new lines, which start again from the server's numbers.
  std::int32_t chosenNumber() const { return chosen_ < 0 ? number : chosen_; }
  void setChosenNumber(std::int32_t value) { chosen_ = value; }

 private:
  std::int32_t chosen_ = -1;
};

}  // namespace app

#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One product of a goods list, of the favourite goods or of an order.
class MallProductVO : public ValueObject {
 public:
  SORVANI_VO(MallProductVO,
             (Int, goods_id),
             (Text, goods_name),
             (Int, goods_number),      // quantity
             (Text, original_img),     // path of the product picture
             (Number, shop_price),
             (Int, integral),          // price in points
             (Int, is_new),            // 1 marks a new product
             (Int, is_hot),            // 1 marks a hot product
             (Number, old_shop_price),
             (Int, old_integral),
             (Int, rec_id))            // favourite record id

  std::int32_t id() const { return goods_id; }
};

}  // namespace app

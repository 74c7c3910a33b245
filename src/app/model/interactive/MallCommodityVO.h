#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One goods item of the mall's hot goods; the base of a product's detail and of a cart line.
class MallCommodityVO : public ValueObject {
 public:
  SORVANI_VO(MallCommodityVO,
             (Int, goods_id),
             (Text, goods_name),
             (Text, original_img),     // server path or full address
             (Number, shop_price),
             (Int, integral),          // price in K币
             (Number, old_shop_price),
             (Int, old_integral))

  std::int32_t id() const { return goods_id; }
};

}  // namespace app

#pragma once

#include "app/model/interactive/MallCommodityVO.h"
#include "app/model/interactive/MallProductDetailImgurlVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// The detail of one goods item: the commodity's fields, then its own. A reply without
// pictures leaves the empty list.
class MallProductDetailVO : public MallCommodityVO {
 public:
  SORVANI_VO_EXTENDS(MallProductDetailVO, MallCommodityVO,
                     (Text, goods_sn),       // goods number shown to the member
                     (Number, add_time),     // put on sale, epoch seconds
                     (Text, goods_brand),
                     (Text, market_price),   // shown as given
                     (Text, comment_rank),   // its integer part is the number of stars
                     (Text, goods_desc),     // HTML description
                     (ListOf<MallProductDetailImgurlVO>, img, makeVoList<MallProductDetailImgurlVO>()))
};

}  // namespace app

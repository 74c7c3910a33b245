#pragma once

#include <optional>
#include <string>

#include "app/model/MallProductVO.h"
#include "app/utils/ValueObject.h"

namespace app {

// One order of the points mall. A record without goods leaves order_goods absent; an
// empty goods array gives an empty list.
class HistoryorderVO : public ValueObject {
 public:
  SORVANI_VO(HistoryorderVO,
             (Text, order_sn),               // order number
             (Int, integral),                // points paid
             (Number, total_fee),
             (Text, order_status),           // shown as served
             (Int, order_time),              // epoch seconds
             (ListOf<MallProductVO>, order_goods))

  const std::optional<std::string>& id() const { return order_sn; }
};

}  // namespace app

#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One membership card of the member.
class MyCardsVO : public ValueObject {
 public:
  SORVANI_VO(MyCardsVO,
             (Int, card_id),
             (Text, used_time),     // the binding date as the server writes it
             (Text, card_number),
             (Text, card_type),
             (Text, card_status))   // "已作废" marks a voided card

  std::int32_t id() const { return card_id; }
};

}  // namespace app

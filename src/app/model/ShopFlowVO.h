#pragma once

#include <cstdint>

#include "app/utils/ValueObject.h"

namespace app {

// One consignee address.
class ShopFlowVO : public ValueObject {
 public:
  SORVANI_VO(ShopFlowVO,
             (Int, address_id),
             (Int, province),       // district ids
             (Int, city),
             (Int, district),
             (Text, address),       // street address
             (Text, consignee),
             (Text, email),
             (Text, zipcode),
             (Text, tel),
             (Text, mobile),
             (Text, sign_building),  // landmark building
             (Text, best_time),      // preferred delivery time
             (Int, default_id))      // 1 marks the default address

  std::int32_t id() const { return address_id; }
};

}  // namespace app

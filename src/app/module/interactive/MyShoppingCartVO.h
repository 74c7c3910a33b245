#pragma once

#include <cstdint>
#include <string>

#include "platform/base/NativeObject.h"

namespace app {

// The totals of the member's cart as the last cart reply gave them.
class MyShoppingCartVO : public platform::runtime::NativeObject {
 public:
  double total_goods_price = 0;
  std::int32_t total_integral = 0;

  std::string className() const override { return "MyShoppingCartVO"; }
};

}  // namespace app

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/utils/ValueObject.h"

namespace app {

// One car of the member.
class CarSimpleVO : public ValueObject {
 public:
  SORVANI_VO(CarSimpleVO,
             (Int, carid),         // car id; also the car's id
             (Text, brandname),
             (Text, cartypename),
             (Text, carmodel),
             (Text, carbodynum),   // vehicle identification number
             (Text, caridnum),     // plate number
             (Int, buydate),       // purchase date, epoch seconds
             (Text, showpic),      // path of the car's picture
             (Text, bgpic),        // background picture of the car screens
             (Int, ison),          // 1 marks the member's usual car
             (Text, subtypename))

  static constexpr std::string_view kComputed[] = {"text", "carType"};

  std::int32_t id() const { return carid; }
  // The label of the car pickers.
  const std::optional<std::string>& text() const { return subtypename; }
  // Sent as the chosen car of the maintenance booking and of the referral join form.
  std::string carType() const { return carmodel.value_or("null") + "##" + carbodynum.value_or("null"); }
};

}  // namespace app

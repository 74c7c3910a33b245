#pragma once

#include <optional>
#include <string>

#include "app/utils/ValueObject.h"

namespace app {

// One maintenance or test-drive booking of the member.
class MyBookServiceVO : public ValueObject {
 public:
  SORVANI_VO(MyBookServiceVO,
             (Text, servicename),   // the booked service station
             (Text, servicenum),    // booking number
             (Text, mycar),         // the member's car as booked
             (Text, dealername),
             (Text, trycar),        // the car to be test-driven
             (Text, carname),
             (Int, dateline),       // when the booking was made, epoch seconds
             (Int, arrivaltime),    // the booked arrival, epoch seconds
             (Text, status),        // worded by the server
             (Text, remark))

  const std::optional<std::string>& id() const { return servicenum; }
};

}  // namespace app

#pragma once

#include "app/utils/ValueObject.h"

namespace app {

// The cost book's statistics of one car, whole numbers (a fraction from the server is cut).
class ReportVO : public ValueObject {
 public:
  SORVANI_VO(ReportVO,
             (Int, sumoilavg),
             (Int, monthavg),
             (Int, hundredoilfee),
             (Int, hundredmileagefee),
             (Int, alltotalsum),
             (Int, allmile),
             (Int, alloilnum),
             (Int, avgoilprice))
};

}  // namespace app

#pragma once

#include <string>

#include "app/utils/ValueObject.h"

namespace app {

// The cost book's statistics of one car. The figures are reals, so that a consumption of
// 7.9 L/100 km stays 7.9 and a large total does not wrap; one the reply leaves out is 0.
class ReportVO : public ValueObject {
 public:
  SORVANI_VO(ReportVO,
             (Number, sumoilavg, 0),          // fuel per 100 km, litres
             (Number, monthavg, 0),           // cost per month
             (Number, hundredoilfee, 0),      // fuel cost per 100 km
             (Number, hundredmileagefee, 0),  // all costs per 100 km
             (Number, alltotalsum, 0),        // all costs
             (Number, allmile, 0),            // distance driven, km
             (Number, alloilnum, 0),          // fuel bought, litres
             (Number, avgoilprice, 0))        // average fuel price per litre

  // A figure as the statistics show it: two decimals; a figure that is no number shows 0.00.
  static std::string twoDecimals(double figure);
};

}  // namespace app

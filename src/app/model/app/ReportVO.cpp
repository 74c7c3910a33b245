#include "app/model/app/ReportVO.h"

#include <cmath>
#include <cstdio>

namespace app {

SORVANI_VO_DEFINE(ReportVO)

std::string ReportVO::twoDecimals(double figure) {
  if (!std::isfinite(figure)) figure = 0;
  // Rounded half away from zero at the cent, as a member reads a price; -0.00 shows as 0.00.
  double cents = std::round(figure * 100);
  if (cents == 0) cents = 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", cents / 100);
  return buffer;
}

}  // namespace app

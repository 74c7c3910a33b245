#include "app/module/app/screen/kwiki/WikiTabPage.h"

#include <algorithm>

namespace app {

double WikiTabPage::heightBelowNavigatorTop(double room) const {
  const auto* navigator = parent();
  const double top = navigator ? navigator->y() : 0;
  return std::max(0.0, viewportHeight() - top - room);
}

}  // namespace app

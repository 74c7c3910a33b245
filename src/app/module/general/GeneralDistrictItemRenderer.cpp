/*
 * Labels a list row with its DistrictVO's text, or with nothing when the item is another type or
 * has no text.
 */
#include "app/module/general/GeneralDistrictItemRenderer.h"

#include "app/model/general/DistrictVO.h"

namespace app {

GeneralDistrictItemRenderer::GeneralDistrictItemRenderer() {
  setLabelFunction([](const platform::runtime::Value& item) {
    auto district = item.as<DistrictVO>();
    return district ? district->text().value_or("") : std::string();
  });
}

}  // namespace app

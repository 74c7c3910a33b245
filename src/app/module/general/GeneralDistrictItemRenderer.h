#pragma once

#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace app {

// The list row of a district (also of a car brand or series): the entry's name. District
// pickers name it to the picker factory, which keeps the theme's picker rows.
class GeneralDistrictItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  GeneralDistrictItemRenderer();

  std::string className() const override { return "GeneralDistrictItemRenderer"; }
};

}  // namespace app

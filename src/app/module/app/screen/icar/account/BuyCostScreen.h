/*
 * Supplies the purchase form's four rows and its save position to CostFormScreen, which does the
 * rest.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/CostFormScreen.h"

namespace app {

// The purchase entry form.
class BuyCostScreen : public CostFormScreen {
 public:
  // Measured from the top and independent of the table's height, so adding a row means raising
  // this value too.
  static constexpr double kSaveY = 400;

  BuyCostScreen()
      : CostFormScreen(
            {
               {CostField::Text, "摘要", "summary", "简要说明"},
               {CostField::Date, "购置日期", "occurdate", ""},
               {CostField::Digits, "总额", "totalprice", "总金额"},
               {CostField::Picker, "购置类型 ", "feetype", "购置类型", &KStaticVO::buyfeetypearr},
            },
            kSaveY) {}

  std::string className() const override { return "BuyCostScreen"; }
};

}  // namespace app

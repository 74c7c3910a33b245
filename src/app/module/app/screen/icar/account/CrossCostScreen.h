/*
 * Gives CostFormScreen the toll form's five rows and its save position.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/CostFormScreen.h"

namespace app {

// The toll entry form.
class CrossCostScreen : public CostFormScreen {
 public:
  static constexpr double kSaveY = 450;

  // The keys go out in row order, the date and total ahead of the place. Empty texts are sent as
  // they are, but without a chosen toll type requestObj gives null.
  CrossCostScreen()
      : CostFormScreen(
            {
               {CostField::Text, "摘要", "summary", "请输入简要说明"},
               {CostField::Date, "通行日期", "occurdate", ""},
               {CostField::Digits, "总金额", "totalprice", "总金额"},
               {CostField::Text, "通行地点", "placename", "通行地点"},
               {CostField::Picker, "通行类型 ", "feetype", "通行类型", &KStaticVO::throughfeetypearr},
            },
            kSaveY) {}

  std::string className() const override { return "CrossCostScreen"; }
};

}  // namespace app

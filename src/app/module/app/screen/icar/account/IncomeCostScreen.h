/*
 * Hands the income form's three rows and save position to CostFormScreen.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/CostFormScreen.h"

namespace app {

// The income entry form.
class IncomeCostScreen : public CostFormScreen {
 public:
  static constexpr double kSaveY = 300;

  // There is no picker among the rows, so requestObj yields a request even when they are all
  // empty.
  IncomeCostScreen()
      : CostFormScreen(
            {
               {CostField::Text, "摘要", "summary", "请输入简要说明"},
               {CostField::Date, "收入日期", "occurdate", ""},
               {CostField::Digits, "总金额", "totalprice", "总金额"},
            },
            kSaveY) {}

  std::string className() const override { return "IncomeCostScreen"; }
};

}  // namespace app

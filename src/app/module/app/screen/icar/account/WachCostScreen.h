/*
 * Describes washing and care costs to CostFormScreen as three rows: summary, date and total.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/CostFormScreen.h"

namespace app {

// The washing and care entry form.
class WachCostScreen : public CostFormScreen {
 public:
  static constexpr double kSaveY = 380;

  // Unlike a form that passes a key list after kSaveY, this one leaves that argument at its
  // default.
  WachCostScreen()
      : CostFormScreen(
            {
               {CostField::Text, "摘要", "summary", "摘要"},
               {CostField::Date, "美容日期", "occurdate", ""},
               {CostField::Digits, "总金额", "totalprice", "总金额"},
            },
            kSaveY) {}

  std::string className() const override { return "WachCostScreen"; }
};

}  // namespace app

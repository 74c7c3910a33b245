/*
 * Describes parking costs as data for CostFormScreen: four rows, each with a kind, a label, a key
 * and a prompt, plus the save button's position.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/CostFormScreen.h"

namespace app {

// The parking entry form.
class ParkCostScreen : public CostFormScreen {
 public:
  static constexpr double kSaveY = 380;

  // The closing list names the same four keys as the rows but puts totalprice before placename, so
  // a renamed key must change in both.
  ParkCostScreen()
      : CostFormScreen(
            {
               {CostField::Text, "摘要", "summary", "请输入简要说明"},
               {CostField::Date, "停车日期", "occurdate", ""},
               {CostField::Text, "地点", "placename", "停车地点"},
               {CostField::Digits, "总金额", "totalprice", "总金额"},
            },
            kSaveY, {"summary", "occurdate", "totalprice", "placename"}) {}

  std::string className() const override { return "ParkCostScreen"; }
};

}  // namespace app

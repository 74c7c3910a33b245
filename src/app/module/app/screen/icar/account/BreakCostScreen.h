/*
 * Describes the fines form as data, six rows and the save button's position, and leaves building,
 * layout and reading to CostFormScreen.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/CostFormScreen.h"

namespace app {

// The fines entry form.
class BreakCostScreen : public CostFormScreen {
 public:
  static constexpr double kSaveY = 560;

  // No send order is given, so the request keys follow the rows. The two dates differ by key: the
  // violation date is `begintime`, the payment date `occurdate`.
  BreakCostScreen()
      : CostFormScreen(
            {
               {CostField::Text, "违章原因", "summary", "请输入违章原因"},
               {CostField::Text, "违章地点", "placename", "违章地点"},
               {CostField::Date, "违章日期", "begintime", ""},
               {CostField::Date, "缴费日期", "occurdate", ""},
               {CostField::Digits, "罚款总额", "totalprice", "总金额"},
               {CostField::Picker, "缴费方式 ", "feetype", "缴费方式", &KStaticVO::rulefeetypearr},
            },
            kSaveY) {}

  std::string className() const override { return "BreakCostScreen"; }
};

}  // namespace app

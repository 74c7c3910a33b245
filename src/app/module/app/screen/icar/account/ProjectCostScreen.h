/*
 * Describes statutory fees as six rows handed to CostFormScreen, which does the rest; a fee covers
 * a period, so it has a start date (occurdate) and an end date (endtime).
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/CostFormScreen.h"

namespace app {

// The statutory fee entry form.
class ProjectCostScreen : public CostFormScreen {
 public:
  static constexpr double kSaveY = 560;

  // Picker rows carry a fifth value, the address of their KStaticVO choice list; the other rows
  // leave it out.
  ProjectCostScreen()
      : CostFormScreen(
            {
               {CostField::Text, "摘要", "summary", "请输入简要说明"},
               {CostField::Date, "起始日期", "occurdate", ""},
               {CostField::Date, "结束日期", "endtime", ""},
               {CostField::Digits, "总金额", "totalprice", "总金额"},
               {CostField::Picker, "规定名称", "rulename", "规定名称", &KStaticVO::rulenamearr},
               {CostField::Picker, "缴费方式", "feetype", "缴费方式", &KStaticVO::rulefeetypearr},
            },
            kSaveY) {}

  std::string className() const override { return "ProjectCostScreen"; }
};

}  // namespace app

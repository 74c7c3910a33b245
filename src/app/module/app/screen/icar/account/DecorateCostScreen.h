/*
 * Fills in the plan of the decoration form, from which ItemCostScreen builds the rows, the item
 * section and the request.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/ItemCostScreen.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"

namespace app {

// The decoration entry form, with its items.
class DecorateCostScreen : public ItemCostScreen {
 public:
  // With no checks and no message for an empty list, check() passes; a form without items is still
  // held back, because requestObj gives null. The final false sends item titles as `itemsmall` and
  // amounts as `itemname`. Mileage is a text row, so it accepts a unit after the number.
  DecorateCostScreen()
      : ItemCostScreen(Plan{
            {
                  {CostField::Text, "摘要", "summary", "请输入简要说明"},
                  {CostField::Date, "装饰日期", "occurdate", ""},
                  {CostField::Text, "里程", "mileage", "5000公里"},
                  {CostField::Digits, "配件费", "producprice", "配件费"},
                  {CostField::Digits, "人工费", "timeprice", "人工费费"},
                  {CostField::Digits, "总金额 ", "totalprice", "总金额"},
            },
            ProjectItemRenderer::DECORATE_TYPE,
            "装饰项目",
            "添加装饰项目",
            {},
            "",
            false}) {}

  std::string className() const override { return "DecorateCostScreen"; }
};

}  // namespace app

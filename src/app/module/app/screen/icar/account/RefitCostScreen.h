/*
 * Fills in an ItemCostScreen plan for refits: five rows for the cost itself, then the item type
 * and the texts for its item list.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/ItemCostScreen.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"

namespace app {

// The refit entry form, with its items.
class RefitCostScreen : public ItemCostScreen {
 public:
  // Plan is filled by position, so its values must keep this order. The total is a row of its own
  // beside parts and labour.
  RefitCostScreen()
      : ItemCostScreen(Plan{
            {
                  {CostField::Text, "摘要", "summary", "请输入简要说明"},
                  {CostField::Date, "改装日期", "occurdate", "请输入改装日期"},
                  {CostField::Digits, "配件费", "producprice", "配件费"},
                  {CostField::Digits, "人工费", "timeprice", "人工费费"},
                  {CostField::Digits, "总金额 ", "totalprice", "总金额"},
            },
            ProjectItemRenderer::REFIT_TYPE,
            "改装项目",
            "添加改装项目",
            {},
            "",
            false}) {}

  std::string className() const override { return "RefitCostScreen"; }
};

}  // namespace app

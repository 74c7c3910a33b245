/*
 * Sets up the repair entry form purely by handing a Plan to ItemCostScreen, with no logic of its
 * own. The Plan carries the input fields in order, the item type with its texts, and ids paired
 * with field names.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/ItemCostScreen.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"

namespace app {

// The repair entry form, with its items.
class MaintainCostScreen : public ItemCostScreen {
 public:
  // The names in the id list repeat those of the field list, so a renamed field must change in
  // both. producprice stands in the field list alone.
  MaintainCostScreen()
      : ItemCostScreen(Plan{
            {
                  {CostField::Text, "摘要", "summary", "请输入简要说明"},
                  {CostField::Date, "维修日期", "occurdate", ""},
                  {CostField::Digits, "里程", "mileage", "5000公里"},
                  {CostField::Digits, "配件费", "producprice", "配件费"},
                  {CostField::Digits, "人工费", "timeprice", "人工费费"},
                  {CostField::Digits, "总金额 ", "totalprice", "总金额"},
            },
            ProjectItemRenderer::MAINTAIN_TYPE,
            "维修项目",
            "添加维修项目",
            {{"summary", "12000028"}, {"occurdate", "12000029"}, {"mileage", "12000030"}, {"totalprice", "12000031"}, {"timeprice", "12000034"}},
            "12000035",
            false}) {}

  std::string className() const override { return "MaintainCostScreen"; }
};

}  // namespace app

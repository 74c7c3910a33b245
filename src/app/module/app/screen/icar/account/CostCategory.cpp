/*
 * Keeps the one table of cost categories and finds a row by its code. The table is built on first
 * use and never changes afterwards, so the references and pointers handed out stay valid for the
 * rest of the run.
 */
#include "app/module/app/screen/icar/account/CostCategory.h"

#include "app/module/app/screen/icar/account/AccountDetailScreen.h"

namespace app {

const std::vector<CostCategory>& CostCategory::all() {
  using S = AccountDetailScreen;
  // The rows store string views, so their texts must outlive the table, as literals do. Tile and
  // picker texts differ in two rows, BUY_COST and WACH_COST.
  static const std::vector<CostCategory> table{
      {S::REFIT_COST, "改装费用", "改装费用", 0xF19ABD, "refitIcon", "refit"},
      {S::BREAK_COST, "罚款费用", "罚款费用", 0xE67817, "breakCostIcon", "amercement"},
      {S::BUY_COST, "购置费用", "买车费用", 0x97AEBE, "buyPayIcon", "buy"},
      {S::CROSS_COST, "通行费用", "通行费用", 0xDDC77C, "crossIcon", "through"},
      {S::DECORATE_COST, "装饰费用", "装饰费用", 0xB6DDC8, "decorateIcon", "decoration"},
      {S::INCOME_COST, "车辆收入", "车辆收入", 0xF6C491, "incomeIcon", "income"},
      {S::INSURANCE_COST, "保险费用", "保险费用", 0xB8DC7D, "insuranceIcon", "insurance"},
      {S::MAINTAIN_COST, "维修费用", "维修费用", 0x97AEBE, "maintainIcon", "repair"},
      {S::WACH_COST, "美容费用", "洗车费用", 0xF19ABD, "washIcon", "beauty"},
      {S::OIL_COST, "加油费用", "加油费用", 0xBAB3D5, "oilPayIcon", "oil"},
      {S::PARK_COST, "停车费用", "停车费用", 0xF8C301, "parkIcon", "stop"},
      {S::PROJECT_COST, "规定费用", "规定费用", 0x56BCED, "projectCosteIcon", "rule"},
      {S::UPKEEP_COST, "保养费用", "保养费用", 0xF19ABD, "upkeepIcon", "maintian"},
  };
  return table;
}

// The comparison is exact, case included, and an unknown code gives null, which callers must test
// for.
const CostCategory* CostCategory::of(std::string_view code) {
  for (const auto& category : all())
    if (category.code == code) return &category;
  return nullptr;
}

}  // namespace app

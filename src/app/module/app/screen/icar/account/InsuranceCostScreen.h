/*
 * Fills in the plan of the insurance form for ItemCostScreen, with most row texts taken from the
 * language table.
 */
#pragma once

#include <string>

#include "app/module/app/screen/icar/account/ItemCostScreen.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"
#include "app/themes/AssetsManager.h"

namespace app {

// The insurance entry form, with its items.
class InsuranceCostScreen : public ItemCostScreen {
 public:
  // Row texts are looked up now and stay as they are, while the checks hold language ids that are
  // resolved when a message is shown. The company picker has no check of its own; left unselected,
  // it makes requestObj give null.
  InsuranceCostScreen()
      : ItemCostScreen(Plan{
            {
                  {CostField::Text, lang("10000207"), "summary", lang("12000028")},
                  {CostField::Date, lang("10000208"), "occurdate", ""},
                  {CostField::Date, lang("10000209"), "endtime", ""},
                  {CostField::Digits, lang("10000210"), "totalprice", lang("12000031")},
                  {CostField::Picker, lang("10000211"), "companyname", "保险公司", &KStaticVO::companynamearr},
            },
            ProjectItemRenderer::INSURANCE_TYPE,
            "保险项目",
            "添加保险项目",
            {{"summary", "12000028"}, {"occurdate", "12000029"}, {"endtime", "12000030"}, {"totalprice", "12000031"}},
            "12000033",
            true}) {}

  std::string className() const override { return "InsuranceCostScreen"; }

 private:
  // Static because it runs while the base class's arguments are being built, before this object's
  // own part exists.
  static std::string lang(const char* id) { return AssetsManager::getInstance().getLanguage(id); }
};

}  // namespace app

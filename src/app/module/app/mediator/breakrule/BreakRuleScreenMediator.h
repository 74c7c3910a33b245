#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BreakRuleScreen;

// On each arrival of the violation lookup: asks for the provinces and their cities anew,
// fills the province list with the first one selected and shows the selected province's
// cities. A city's button opens its lookup page in the outside browser, when the page is
// an absolute http or https address (the addresses come from outside).
class BreakRuleScreenMediator : public BaseMediator {
 public:
  ~BreakRuleScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setProvinces(const Value& value);
  // Opens the city's `url` when it is a web address; false when it was refused.
  static bool openCity(const Value& city);

  std::string className() const override { return "BreakRuleScreenMediator"; }

 private:
  std::shared_ptr<BreakRuleScreen> view() const;
  void onProvinceChange(platform::display::Event& e);
  void listen(bool on);

  bool listening_ = false;
};

}  // namespace app

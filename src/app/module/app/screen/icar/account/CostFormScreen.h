#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/BaseScreen.h"
#include "app/module/app/screen/icar/account/CostFields.h"
#include "app/module/app/screen/icar/account/ICostForm.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace app {

class FormTableSprit;

// An entry form whose fields are plain rows (fines, purchase, tolls, income, parking,
// statutory fees, washing): its table, and the save button "保存" at a fixed distance
// from the top. It checks nothing and sends what its rows hold, empty texts included;
// with a picker that has nothing selected it sends nothing.
class CostFormScreen : public BaseScreen, public ICostForm {
 public:
  static constexpr const char* kSaveLabel = "保存";
  static constexpr double kInset = 20;
  static constexpr double kBottomMargin = 10;

  // `sendOrder`: the request's keys when they follow another order than the rows.
  CostFormScreen(std::vector<CostField> fields, double saveY, std::vector<std::string> sendOrder = {});
  ~CostFormScreen() override;

  const CostFieldSet& fieldSet() const { return fields_; }
  const std::shared_ptr<FormTableSprit>& table() const { return table_; }
  const std::shared_ptr<platform::controls::Button>& submitBtn() const { return _sbmitbtn; }

  platform::controls::Button* saveButton() const override { return _sbmitbtn.get(); }
  platform::runtime::Value requestObj() override;
  void fillPickers() override { fields_.fillPickers(); }

  std::string className() const override { return "CostFormScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  CostFieldSet fields_;
  double saveY_;
  std::vector<std::string> sendOrder_;
  bool measured_ = false;
  std::shared_ptr<FormTableSprit> table_;
  std::shared_ptr<platform::controls::Button> _sbmitbtn;
};

}  // namespace app

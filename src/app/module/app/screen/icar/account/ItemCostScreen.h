#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/expand/TabTopScreen.h"
#include "app/module/app/screen/icar/account/CostFields.h"
#include "app/module/app/screen/icar/account/ICostForm.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

class FormTableSprit;

// An entry form whose cost is made of items (insurance, repair, refit, upkeep,
// decoration): its field rows, a section title with the add button, a line, the list
// of items and the save button. Items come from the item editor and are sent with the
// fields as four parallel arrays. With no items the form sends nothing.
class ItemCostScreen : public TabTopScreen, public ICostForm {
 public:
  static constexpr const char* kSaveLabel = "保存";
  static constexpr double kInset = 20;
  static constexpr double kAddSize = 60;
  static constexpr double kGap = 10;
  static constexpr double kBottomMargin = 10;

  struct Plan {
    std::vector<CostField> fields;
    int itemType;
    std::string sectionTitle;
    std::string panelTitle;
    // The checks before a save, in order: a field that must not be empty and the
    // language id of its message; then the message id when the list is empty ("" for none).
    std::vector<std::pair<std::string, std::string>> checks;
    std::string noItemMessage;
    // The insurance form sends its items as itemname/price; the others as itemsmall/itemname.
    bool insuranceArrays = false;
  };

  explicit ItemCostScreen(Plan plan);
  ~ItemCostScreen() override;

  int itemType() const { return plan_.itemType; }
  const std::string& panelTitle() const { return plan_.panelTitle; }
  const CostFieldSet& fieldSet() const { return fields_; }
  const std::shared_ptr<FormTableSprit>& table() const { return table_; }
  const std::shared_ptr<platform::controls::Button>& addBtn() const { return addBtn_; }
  const std::shared_ptr<platform::controls::Button>& submitBtn() const { return submitBtn_; }

  platform::controls::Button* saveButton() const override { return submitBtn_.get(); }
  bool check() override;
  platform::runtime::Value requestObj() override;

  std::string className() const override { return "ItemCostScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  Plan plan_;
  CostFieldSet fields_;
  bool measured_ = false;
  std::shared_ptr<FormTableSprit> table_;
  std::shared_ptr<platform::controls::Label> sectionTitle_;
  std::shared_ptr<platform::controls::Button> addBtn_;
  std::shared_ptr<platform::display::Image> line_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
};

}  // namespace app

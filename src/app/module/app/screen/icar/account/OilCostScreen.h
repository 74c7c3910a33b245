#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/BaseScreen.h"
#include "app/module/app/screen/icar/account/ICostForm.h"

namespace platform::controls {
class Button;
class Label;
class Radio;
class TextInput;
class ToggleGroup;
}  // namespace platform::controls

namespace app {

class CarLastOilVO;
class FormTableSprit;
class MyPickerList;
class MyTextInput;

// The fuel entry form: whether the tank was filled, the date, the mileage, the fuel
// grade, the unit price, the total, the amount of fuel, the driving environment and the
// air conditioning. Under the date and the mileage it shows those of the car's last
// refuelling, and under the table the server's note. It sends the grade's key and the
// positions of the chosen radio options; the other values as typed.
class OilCostScreen : public BaseScreen, public ICostForm {
 public:
  static constexpr const char* kYes = "是";
  static constexpr const char* kNo = "否";
  static constexpr const char* kKmSuffix = "(公里)";
  static constexpr double kInset = 20;
  static constexpr double kTop = 10;
  static constexpr double kNoteGap = 10;
  static constexpr double kBottomMargin = 20;
  static constexpr double kUnitRight = 10;

  OilCostScreen();
  ~OilCostScreen() override;

  platform::controls::Button* saveButton() const override { return submitBtn_.get(); }
  const std::shared_ptr<platform::controls::Button>& submitBtn() const { return submitBtn_; }
  bool check() override;
  platform::runtime::Value requestObj() override;

  // Shows the last refuelling's date, mileage and note, and measures the form again.
  void showLastOil(const CarLastOilVO& last);

  const std::shared_ptr<platform::controls::ToggleGroup>& fullGroup() const { return fullGroup_; }
  const std::shared_ptr<platform::controls::ToggleGroup>& envGroup() const { return envGroup_; }
  const std::shared_ptr<platform::controls::ToggleGroup>& airGroup() const { return airGroup_; }
  const std::shared_ptr<MyTextInput>& dateInput() const { return date_; }
  const std::shared_ptr<platform::controls::TextInput>& mileageInput() const { return mileage_; }
  const std::shared_ptr<platform::controls::TextInput>& priceInput() const { return price_; }
  const std::shared_ptr<platform::controls::TextInput>& totalInput() const { return total_; }
  const std::shared_ptr<platform::controls::TextInput>& amountInput() const { return amount_; }
  const std::shared_ptr<MyPickerList>& gradePicker() const { return grade_; }
  const std::shared_ptr<platform::controls::Label>& dateHint() const { return dateHint_; }
  const std::shared_ptr<platform::controls::Label>& mileageHint() const { return mileageHint_; }
  const std::shared_ptr<platform::controls::Label>& note() const { return note_; }
  const std::shared_ptr<FormTableSprit>& table() const { return table_; }

  std::string className() const override { return "OilCostScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  // One radio per label in a new group, the first selected.
  platform::runtime::Value radios(const std::vector<std::string>& labels,
                                  std::shared_ptr<platform::controls::ToggleGroup>& group);

  bool measured_ = false;
  std::shared_ptr<FormTableSprit> table_;
  std::shared_ptr<platform::controls::ToggleGroup> fullGroup_;
  std::shared_ptr<platform::controls::ToggleGroup> envGroup_;
  std::shared_ptr<platform::controls::ToggleGroup> airGroup_;
  std::vector<std::shared_ptr<platform::controls::Radio>> radios_;
  std::shared_ptr<MyTextInput> date_;
  std::shared_ptr<platform::controls::TextInput> mileage_;
  std::shared_ptr<platform::controls::TextInput> price_;
  std::shared_ptr<platform::controls::TextInput> total_;
  std::shared_ptr<platform::controls::TextInput> amount_;
  std::shared_ptr<MyPickerList> grade_;
  std::shared_ptr<platform::controls::Label> dateHint_;
  std::shared_ptr<platform::controls::Label> mileageHint_;
  std::vector<std::pair<std::shared_ptr<platform::controls::Label>, std::shared_ptr<platform::controls::TextInput>>> units_;
  std::shared_ptr<platform::controls::Label> note_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
};

}  // namespace app

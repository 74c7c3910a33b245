#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/expand/BaseScreen.h"

namespace app {

class BaseScreenNavigator;
class MyPickerList;

// The entry frame of the cost book's first tab: the picker "选择费用" over the thirteen
// categories and, under it, the entry form of the picked category. Each form is made
// the first time its category is picked and kept, with what was typed into it. Its
// screen data is the category code to show (a tile's), else the first category.
class AccountDetailScreen : public BaseScreen {
 public:
  static constexpr std::string_view REFIT_COST = "REFIT_COST";
  static constexpr std::string_view BREAK_COST = "BREAK_COST";
  static constexpr std::string_view BUY_COST = "BUY_COST";
  static constexpr std::string_view CROSS_COST = "CROSS_COST";
  static constexpr std::string_view DECORATE_COST = "DECORATE_COST";
  static constexpr std::string_view INCOME_COST = "INCOME_COST";
  static constexpr std::string_view INSURANCE_COST = "INSURANCE_COST";
  static constexpr std::string_view MAINTAIN_COST = "MAINTAIN_COST";
  static constexpr std::string_view WACH_COST = "WACH_COST";
  static constexpr std::string_view OIL_COST = "OIL_COST";
  static constexpr std::string_view PARK_COST = "PARK_COST";
  static constexpr std::string_view PROJECT_COST = "PROJECT_COST";
  static constexpr std::string_view UPKEEP_COST = "UPKEEP_COST";

  static constexpr const char* kPrompt = "选择费用";
  static constexpr double kInset = 20;
  static constexpr double kFormGap = 10;

  AccountDetailScreen();
  ~AccountDetailScreen() override;

  const std::shared_ptr<MyPickerList>& picker() const { return picker_; }
  const std::shared_ptr<BaseScreenNavigator>& formNavigator() const { return forms_; }

  // Each show hands the frame its category before it is shown.
  void setData(Value data) override;

  std::string className() const override { return "AccountDetailScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onPickerChange(platform::display::Event& e);
  void selectData();
  void onAddedToStage(platform::display::Event& e);

  std::shared_ptr<MyPickerList> picker_;
  std::shared_ptr<BaseScreenNavigator> forms_;
  bool selectOnStage_ = false;
};

}  // namespace app

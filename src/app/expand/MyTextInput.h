#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/controls/TextInput.h"

namespace app {

// The date field of the forms. On a device (an app build off Windows) a tap
// asks the native date picker for a date instead of opening the keyboard: it
// sends "DATE_PICKER" on "APP_MAIN" with {func: this input's date setter,
// date: the date chosen last}. Anywhere else it is an ordinary text input.
class MyTextInput : public platform::controls::TextInput {
 public:
  static constexpr std::string_view DATE_PICKER = "DATE_PICKER";

  MyTextInput() = default;

  // Remembers the date and shows it as year-month-day without leading zeros
  // (2014-3-7). A date is a "YYYY-MM-DD" text, milliseconds since 1970 or an
  // object with year, month (1 to 12) and day; anything else shows nothing.
  void setDate(const platform::runtime::Value& date);
  // The date chosen last, undefined until one is chosen.
  const platform::runtime::Value& date() const { return date_; }
  // The setter as a function value, as the date-picker bridge calls it.
  platform::runtime::Value dateSetter();

  std::string className() const override { return "MyTextInput"; }

 protected:
  void touchHandler(platform::display::TouchEvent& e) override;

 private:
  static bool onDevice();
  void askForDate();

  platform::runtime::Value date_;
};

}  // namespace app

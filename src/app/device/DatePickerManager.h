#pragma once

#include <memory>
#include <optional>

#include "platform/base/EventDispatcher.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"
#include "platform/runtime/CalendarDate.h"

namespace app {

// The bridge to the device's dialogs: the date picker ("DATE_PICKER") and the quit
// question ("QUIT_ALERT") on the "APP_MAIN" channel. The date dialog is one for
// the run: it remembers its date, and every closing reports that date to the
// callback of the latest request. Dates travel as "YYYY-MM-DD" texts; a request's
// `date` may also be written without leading zeros ("2014-3-7").
// Reached through getInstance(); making a second one throws "Singleton class".
class DatePickerManager : public platform::runtime::NativeObject {
 public:
  static constexpr std::string_view kQuitMessage = "确定要退出吗？";
  static constexpr std::string_view kQuitTitle = "退出程序";
  static constexpr std::string_view kConfirm = "确定";
  static constexpr std::string_view kCancel = "取消";

  static DatePickerManager& getInstance();
  static bool exists();

  DatePickerManager();
  ~DatePickerManager() override;
  DatePickerManager(const DatePickerManager&) = delete;
  DatePickerManager& operator=(const DatePickerManager&) = delete;

  // Shows the date dialog for a request's data {func, date}.
  void showTime(const platform::runtime::Value& data);

  // The date the dialog holds; nothing until one was set or picked.
  const std::optional<platform::runtime::CalendarDate>& dialogDate() const { return dialogDate_; }

  std::string className() const override { return "DatePickerManager"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onDatePicker(platform::display::Event& event);
  void onQuitAlert(platform::display::Event& event);
  void onDialogClosed(std::optional<platform::runtime::CalendarDate> picked);

  std::weak_ptr<platform::display::EventDispatcher> channel_;
  std::optional<platform::runtime::CalendarDate> dialogDate_;
  platform::runtime::Value callback_;  // the latest request's func, or nothing
  platform::base::Lifetime lifetime_;
};

}  // namespace app

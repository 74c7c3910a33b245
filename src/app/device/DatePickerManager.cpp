/*
 * Serves two kinds of dialog request from the APP_MAIN channel. A date request passes from
 * onDatePicker to showTime, which stores the callback and start date and opens the picker;
 * onDialogClosed then updates the date and reports it. The date and callback live in the object
 * and carry over between requests. The quit question keeps its function inside its own closure, so
 * it does not disturb a pending date request.
 */
#include "app/device/DatePickerManager.h"

#include "app/device/NativeServiceConfig.h"
#include "app/event/MvcEvent.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/LocalTime.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace runtime = platform::runtime;

// A request's start date: a day text, or a moment in epoch milliseconds.
std::optional<runtime::CalendarDate> startDateOf(const runtime::Value& date) {
  // Text goes through the date parser, while a number is split into year, month and day by
  // LocalTime. An invalid moment, or a value of another kind, gives nullopt.
  if (date.isString()) return runtime::CalendarDate::parse(date.asString());
  if (date.isNumber()) {
    const auto t = runtime::LocalTime::fromEpochMs(date.toNumber());
    if (t.valid) return runtime::CalendarDate{t.year, t.month, t.day};
  }
  return std::nullopt;
}

}  // namespace

DatePickerManager& DatePickerManager::getInstance() { return Singleton<DatePickerManager>::get(); }

bool DatePickerManager::exists() { return Singleton<DatePickerManager>::current() != nullptr; }

DatePickerManager::DatePickerManager() {
  Singleton<DatePickerManager>::claim(this, "Singleton class");
  auto channel = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN);
  channel->addEventListener(NativeServiceConfig::DATE_PICKER, this, &DatePickerManager::onDatePicker);
  channel->addEventListener(NativeServiceConfig::QUIT_ALERT, this, &DatePickerManager::onQuitAlert);
  channel_ = channel;
}

DatePickerManager::~DatePickerManager() {
  Singleton<DatePickerManager>::release(this);
}

void DatePickerManager::onDatePicker(platform::display::Event& event) {
  if (auto* request = dynamic_cast<MvcEvent*>(&event)) showTime(request->data());
}

void DatePickerManager::showTime(const runtime::Value& data) {
  auto* dialogs = runtime::Runtime::current().dialogs;
  if (!dialogs || !dialogs->hasDatePicker()) return;
  const auto func = data.get("func");
  // A request without a usable func clears the stored one, so its result cannot go to an earlier
  // requester.
  callback_ = func.isFunction() ? func : runtime::Value();
  if (data.has("date")) {
    // An empty or unreadable date leaves the dialog on the day it holds.
    if (auto start = startDateOf(data.get("date"))) dialogDate_ = start;
  }
  // The date passed is empty until a request or a pick has set one.
  dialogs->pickDate(dialogDate_, platform::base::guard(lifetime_, [this](std::optional<runtime::CalendarDate> picked) {
    onDialogClosed(picked);
  }));
}

void DatePickerManager::onDialogClosed(std::optional<runtime::CalendarDate> picked) {
  // Cancelling keeps the held date, and that date is still reported: with 2014-03-07 held, a
  // cancel calls the callback with "2014-03-07" again.
  if (picked) dialogDate_ = picked;
  // A dialog cancelled before it ever held a day has no date to report.
  Log::print(*this, dialogDate_ ? runtime::Value(dialogDate_->toString()) : runtime::Value(nullptr));
  if (!dialogDate_ || !callback_.isFunction()) return;
  // Calling through a copy keeps the function alive if it calls showTime() and so replaces
  // callback_ while running.
  const auto callback = callback_;
  callback({runtime::Value(dialogDate_->toString())});
}

void DatePickerManager::onQuitAlert(platform::display::Event& event) {
  auto* request = dynamic_cast<MvcEvent*>(&event);
  auto* dialogs = runtime::Runtime::current().dialogs;
  if (!request || !dialogs) return;
  const auto func = request->data().get("func");
  runtime::Alert alert{std::string(kQuitTitle), std::string(kQuitMessage),
                       {std::string(kConfirm), std::string(kCancel)}};
  dialogs->alert(alert, platform::base::guard(lifetime_, [func](std::optional<std::size_t> index) {
    // Only index 0, the confirm button, runs func; cancel, or closing without a choice, does
    // nothing.
    if (index == 0u && func.isFunction()) func({});
  }));
}

}  // namespace app

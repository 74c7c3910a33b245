/*
 * Lets a text input hold a date and, on a device, have it picked natively instead of typed. A
 * completed tap dispatches an event that carries a setter function and the last date; whoever
 * calls that function comes back into setDate(), which stores the value and rewrites the text. Off
 * a device the same tap just focuses the input.
 */
#include "app/expand/MyTextInput.h"

#include <memory>
#include <optional>

#include "app/core/Data.h"
#include "app/event/MvcEvent.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/runtime/CalendarDate.h"
#include "platform/runtime/LocalTime.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;
using display::TouchPhase;

namespace {

// The calendar day a date value stands for, whichever form the bridge gives it in.
std::optional<runtime::CalendarDate> calendarDay(const runtime::Value& date) {
  if (date.isString()) return runtime::CalendarDate::parse(date.toString());
  // Milliseconds are turned into year, month and day through LocalTime; a value it cannot
  // represent gives no day.
  if (date.isNumber()) {
    const runtime::LocalTime t = runtime::LocalTime::fromEpochMs(date.toNumber());
    if (!t.valid) return std::nullopt;
    return runtime::CalendarDate{t.year, t.month, t.day};
  }
  if (date.isObject()) {
    // The month is taken as it stands, 1 for January, and a combination that is no real date falls
    // through to no day.
    runtime::CalendarDate d{date.get("year").toInt32(), date.get("month").toInt32(), date.get("day").toInt32()};
    if (d.isValid()) return d;
  }
  return std::nullopt;
}

}  // namespace

void MyTextInput::setDate(const runtime::Value& date) {
  // Kept as given, even when no day can be read from it: the text is then empty, but date() and
  // the next request still carry the value.
  date_ = date;
  const auto day = calendarDay(date);
  // Plain number conversion adds no padding, so "2014-03-07" is shown as 2014-3-7.
  setText(day ? std::to_string(day->year) + "-" + std::to_string(day->month) + "-" + std::to_string(day->day)
              : std::string());
}

runtime::Value MyTextInput::dateSetter() {
  // The bridge may answer after the form is gone: the setter then does nothing.
  std::weak_ptr<display::EventDispatcher> self = weak_from_this();
  return runtime::Value::function([self](std::span<const runtime::Value> args) {
    if (auto input = std::static_pointer_cast<MyTextInput>(self.lock()))
      input->setDate(args.empty() ? runtime::Value() : args[0]);
    return runtime::Value();
  });
}

bool MyTextInput::onDevice() {
  const AppData& app = Data::getInstance().appData;
  return app.isApp() && !app.isWindows();
}

void MyTextInput::askForDate() {
  MvcEvent event(std::string(DATE_PICKER), runtime::Value::object({{"func", dateSetter()}, {"date", date_}}));
  MvcEventDispatcher::dispatchEvent(MvcEventDispatcher::APP_MAIN, event);
}

void MyTextInput::touchHandler(display::TouchEvent& e) {
  if (!isEnabled()) {
    // Forgets a finger that was being followed, so an input enabled again later does not wait for
    // it to lift.
    setTouchPointID(-1);
    return;
  }
  showTextCursorOnHover(e);
  const bool focusOnEnd = !textEditor() || textEditor()->setsFocusOnTouchEnded();
  if (touchPointID() >= 0) {
    const display::Touch* touch = e.getTouch(this, TouchPhase::Ended, touchPointID());
    if (!touch) return;
    // Cleared before the checks below, so whichever of them returns, the next touch can start
    // afresh.
    setTouchPointID(-1);
    display::Stage* s = stage();
    // When the editor does not take focus at the end of a touch, focus was already given when the
    // touch began.
    if (!focusOnEnd || !s) return;
    // A finger that scrolled the form, or let go elsewhere, asks for nothing.
    const display::DisplayObject* claimant = s->touchClaimant(touch->id);
    if (claimant && claimant != this) return;
    // The object under the lifted finger must be this input or something inside it.
    if (!contains(s->hitTestStage(touch->globalX, touch->globalY))) return;
    if (onDevice())
      askForDate();
    else
      setFocus(touch->getLocation(this));
    return;
  }
  const display::Touch* touch = e.getTouch(this, TouchPhase::Began);
  if (!touch) return;
  setTouchPointID(touch->id);
  if (!focusOnEnd) setFocus(touch->getLocation(this));
}

}  // namespace app

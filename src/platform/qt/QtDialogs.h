#pragma once

#include <memory>

#include "platform/runtime/Dialogs.h"

namespace platform::qt {

class DialogAnswers;
class QtWindow;

// The date picker (a calendar with OK and Cancel) and the alert (a message box
// with the given buttons in their order) as dialogs over the phone window. They
// open without a local event loop and answer through the loop when closed. A
// scripted answer, when one is left, is given instead of showing the dialog;
// on a screen nobody sees, a dialog without one is closed unanswered.
class QtDialogs : public runtime::Dialogs {
 public:
  QtDialogs(QtWindow& window, DialogAnswers& answers);
  ~QtDialogs() override;
  QtDialogs(const QtDialogs&) = delete;
  QtDialogs& operator=(const QtDialogs&) = delete;

  bool hasDatePicker() const override { return true; }
  void pickDate(std::optional<runtime::CalendarDate> start, DateAnswer answered) override;
  void alert(const runtime::Alert& alert, AlertAnswer answered) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::qt

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/qt/RunScript.h"
#include "platform/runtime/Scheduler.h"

namespace platform::runtime {
class NativeApplication;
}

namespace platform::qt {

class QtWindow;

struct ScriptRunOptions {
  static constexpr double kFirstScreenTimeoutMs = 15000;
  // How long the script waits for the app's first screen before it starts anyway.
  double firstScreenTimeoutMs = kFirstScreenTimeoutMs;
  // Ends the run after the last command even without "quit" (headless runs).
  bool quitAtEnd = false;
  // What "show SCREEN_ID" asks of the app; without it the command fails.
  std::function<void(const std::string& screenId)> showScreen;
};

// Plays a script against the window as a person would: taps and drags become
// mouse events of the window's widget, "key back" the back key, "type" text for
// the focused native editor; "tap-text" and "wait-text" find what they look for
// by the text a member sees, among the objects the dump counts as visible. It starts when the app shows its first screen and
// paces itself on the run clock. A command that fails writes a diagnostics line
// and the run goes on; "quit" then ends it with code 1.
class ScriptRunner {
 public:
  ScriptRunner(QtWindow& window, runtime::NativeApplication& application, runtime::Scheduler& scheduler,
               std::vector<ScriptCommand> commands, ScriptRunOptions options = {});
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // The commands of a plain "--shot FILE": a moment for the first screen to show, a settle (its
  // fade ends), the picture, the end.
  static std::vector<ScriptCommand> shotOnly(const std::string& file);

  bool started() const { return running_ || finished_; }
  bool finished() const { return finished_; }
  bool failed() const { return failed_; }

 private:
  void begin();
  void runNext();
  void step(double delayMs);  // runs the next command after a pause on the run clock
  void press(double x, double y);
  void moveTo(double x, double y);
  void release(double x, double y);
  void wheel(double x, double y, double dy);
  // Whether a fade or slide is on its way on the window's display.
  bool changing() const;
  void settle(const ScriptCommand& c, double waitedMs, int quietPolls);
  // Looks for the text about every frame until it shows or the run clock reaches `deadline`.
  void waitText(const ScriptCommand& c, double deadline);
  void dragStep(const ScriptCommand& c, int i, int steps);
  void fail(const ScriptCommand& c, const std::string& why);
  void finish();

  QtWindow& window_;
  runtime::NativeApplication& application_;
  runtime::Scheduler& scheduler_;
  std::vector<ScriptCommand> commands_;
  ScriptRunOptions options_;
  runtime::TimerSlot timer_;
  base::Subscription firstScreenListener_;
  size_t next_ = 0;
  bool running_ = false;
  bool finished_ = false;
  bool failed_ = false;
  struct Pointer;
  std::unique_ptr<Pointer> pointer_;  // the widget that took the press, as Qt's implicit grab
};

}  // namespace platform::qt

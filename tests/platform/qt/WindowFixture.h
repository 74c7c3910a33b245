/*
 * Gives the window tests a shared fixture that joins an application, a Qt window and a display,
 * and keeps what comes out of them in plain lists. Set-up connects listeners for touches, the
 * wheel and keys, and takes over the diagnostics and the exit handler. A test then drives the
 * scheduler by hand and compares the lists.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/WheelEvent.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/ScriptRunner.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Scheduler.h"

namespace platform::qt {
namespace fs = std::filesystem;
using display::TouchPhase;

// A touch in stage points, with the scheduler's time in ms when it arrived.
struct Seen {
  TouchPhase phase;
  int id;
  double x, y, at;
};

struct SeenWheel {
  double x, y, deltaY;
  // Lets whole lists be compared. The doubles must match exactly, which works for values that are
  // halved.
  bool operator==(const SeenWheel&) const = default;
};

// A test of the window as the app sees it: a 100x200 window showing a 50x100 stage (two device pixels a point), a
// quad over the whole stage that records its touches, and a virtual clock.
struct WindowRun : ::testing::Test {
  runtime::Scheduler scheduler;
  runtime::NativeApplication application;
  QtWindow window{application, WindowOptions{100, 200, false}};
  display::Display display{scheduler, {0, 0, 100, 200}, 50, 100};
  std::shared_ptr<display::Quad> pad = std::make_shared<display::Quad>(50, 100, display::rgb(0x3366CC));
  std::vector<Seen> touches;
  std::vector<SeenWheel> wheels;
  std::vector<std::uint32_t> keys;
  std::vector<int> exits;
  std::vector<std::string> diagnostics;
  runtime::DiagnosticSink previousSink;
  // The process id keeps test processes running side by side out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("sorvani-script-" + std::to_string(::getpid()));

  void SetUp() override {
    fs::create_directories(dir);
    // Taken over first, so messages from the rest of the set-up are caught too. The text is
    // copied, as the view may not outlast the call.
    previousSink = runtime::setDiagnosticSink([this](std::string_view l) { diagnostics.emplace_back(l); });
    display.stage()->addChild(pad);
    display.start();
    window.attach(display);
    window.show();
    listening_.push_back(pad->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
      for (const auto& t : static_cast<display::TouchEvent&>(e).touches())
        touches.push_back({t.phase, t.id, t.globalX, t.globalY, scheduler.now()});
    }));
    listening_.push_back(pad->addEventListener(display::WheelEvent::WHEEL, [this](display::Event& e) {
      const auto& w = static_cast<display::WheelEvent&>(e);
      wheels.push_back({w.stagePoint().x, w.stagePoint().y, w.deltaY()});
    }));
    listening_.push_back(application.addEventListener(runtime::KeyboardEvent::KEY_DOWN, [this](display::Event& e) {
      keys.push_back(static_cast<runtime::KeyboardEvent&>(e).keyCode());
    }));
    // Just notes the code, so a script's quit does not end the test process.
    application.setExitHandler([this](int code) { exits.push_back(code); });
  }
  void TearDown() override {
    // The display is declared after the window and so is destroyed before it. Detaching here parts
    // them while both still exist.
    window.detach();
    // The sink set above captures this fixture, so it must not stay in place once the fixture is
    // gone.
    runtime::setDiagnosticSink(previousSink);
    fs::remove_all(dir);
  }

  // A parse error fails the test but does not stop it. The caller has to keep the returned runner
  // while the script plays.
  std::unique_ptr<ScriptRunner> runner(const std::string& text, ScriptRunOptions options = {}) {
    auto parsed = RunScript::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return std::make_unique<ScriptRunner>(window, application, scheduler, parsed.commands, options);
  }
  void sendKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false) {
    QKeyEvent e(QEvent::KeyPress, key, mods, QString(), repeat);
    // sendEvent delivers at once, so the event can live on the stack and its effect is there when
    // this returns.
    QCoreApplication::sendEvent(window.widget(), &e);
  }
  // Declared last in this struct and so destroyed before the objects the listeners are attached
  // to.
  std::vector<platform::base::Subscription> listening_;
};

}  // namespace platform::qt

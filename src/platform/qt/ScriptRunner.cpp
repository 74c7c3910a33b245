#include "platform/qt/ScriptRunner.h"

#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/display/Display.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DisplayTreeDump.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtWindow.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/NativeApplication.h"

namespace platform::qt {
namespace {
// A finger rests this long on a tap, so that a pressed state can show.
constexpr double kTapHoldMs = 50;
// A drag moves about once a frame.
constexpr double kDragStepMs = 16;
// "--shot" gives the first screen this long to start its fade before it waits for the fade to end.
constexpr double kShotSettleMs = 300;
// A settle looks this often whether the screen still changes, and wants it still twice in a row
// (a fade that ends may start the next one from its completion).
constexpr double kSettlePollMs = 16;
constexpr int kSettleQuietPolls = 2;

// wait-text looks once a frame.
constexpr double kTextPollMs = 16;

std::string describe(const ScriptCommand& c) { return "script line " + std::to_string(c.line); }

// Shown as the dump counts it: visible, and not fully transparent.
bool isShown(const display::DisplayObject& o) { return o.visible() && o.alpha() > 0; }

// The first object under `o` (itself included, in the dump's order) that `match`es `text` (shows it, or is named so)
// with some part inside `clip`, every ancestor shown; the centre of that part, in device pixels.
// `toDevice` maps the space of `o`'s stage to device pixels.
using Match = bool (*)(const display::DisplayObject&, const std::string&);
bool showsText(const display::DisplayObject& o, const std::string& text) { return o.visibleText() == text; }
bool isNamed(const display::DisplayObject& o, const std::string& name) { return o.name() == name; }

std::optional<display::Point> findShown(const display::DisplayObject& o, const display::DisplayObject& space,
                                        const display::Matrix& toDevice, const display::Rect& clip,
                                        const std::string& text, Match match) {
  if (!isShown(o)) return std::nullopt;
  if (match(o, text)) {
    const display::Rect seen = toDevice.mapRect(o.getBounds(&space)).intersection(clip);
    if (!seen.isEmpty()) return display::Point{seen.x + seen.width / 2, seen.y + seen.height / 2};
  }
  const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&o);
  if (!container) return std::nullopt;
  display::Rect inner = clip;
  if (const auto& own = container->clipRect())
    inner = inner.intersection(container->getTransformationMatrix(&space).then(toDevice).mapRect(*own));
  if (inner.isEmpty()) return std::nullopt;
  for (const auto& child : container->children())
    if (auto at = findShown(*child, space, toDevice, inner, text, match)) return at;
  return std::nullopt;
}

// Where a member would tap to hit the match: on the stage (within its area), else on the overlay.
std::optional<display::Point> findShown(const display::Display* d, const std::string& text, Match match) {
  if (!d || text.empty()) return std::nullopt;
  const display::Stage& stage = *d->stage();
  const display::Rect& vp = d->viewPort();
  // The stage stretched over the viewport, as the display paints it.
  const double sx = stage.stageWidth() > 0 ? vp.width / stage.stageWidth() : 1;
  const double sy = stage.stageHeight() > 0 ? vp.height / stage.stageHeight() : 1;
  const display::Matrix toDevice = display::Matrix::scaling(sx, sy).then(display::Matrix::translation(vp.x, vp.y));
  if (auto at = findShown(stage, stage, toDevice, vp, text, match)) return at;
  const display::Stage& overlay = *d->overlay();
  return findShown(overlay, overlay, display::Matrix{}, {0, 0, d->surfaceWidth(), d->surfaceHeight()}, text, match);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

struct ScriptRunner::Pointer {
  QPointer<QWidget> target;  // the widget under the press, which gets the moves and the release
};

ScriptRunner::ScriptRunner(QtWindow& window, runtime::NativeApplication& application, runtime::Scheduler& scheduler,
                           std::vector<ScriptCommand> commands, ScriptRunOptions options)
    : window_(window),
      application_(application),
      scheduler_(scheduler),
      commands_(std::move(commands)),
      options_(options),
      timer_(scheduler),
      pointer_(std::make_unique<Pointer>()) {
  firstScreenListener_ = application_.addEventListener(runtime::NativeApplication::FIRST_SCREEN,
                                                       [this](display::Event&) { begin(); });
  timer_.replace(options_.firstScreenTimeoutMs, [this] {
    runtime::writeDiagnostic("script: no first screen after " + std::to_string(int(options_.firstScreenTimeoutMs)) +
                             " ms; starting anyway");
    begin();
  });
}

ScriptRunner::~ScriptRunner() = default;

std::vector<ScriptCommand> ScriptRunner::shotOnly(const std::string& file) {
  std::vector<ScriptCommand> commands(4);
  commands[0].kind = ScriptCommand::Kind::Wait;
  commands[0].ms = kShotSettleMs;
  commands[1].kind = ScriptCommand::Kind::Settle;
  commands[1].ms = ScriptCommand::kSettleLimitMs;
  commands[2].kind = ScriptCommand::Kind::Shot;
  commands[2].text = file;
  commands[3].kind = ScriptCommand::Kind::Quit;
  return commands;
}

void ScriptRunner::begin() {
  if (running_ || finished_) return;
  running_ = true;
  firstScreenListener_.reset();
  step(0);  // never inside the app's own dispatch of the first screen
}

void ScriptRunner::step(double delayMs) {
  timer_.replace(delayMs, [this] { runNext(); });
}

void ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
  failed_ = true;
  runtime::writeDiagnostic(describe(c) + ": " + why);
}

void ScriptRunner::finish() {
  running_ = false;
  finished_ = true;
  timer_.cancel();
}

void ScriptRunner::runNext() {
  if (next_ >= commands_.size()) {
    finish();
    if (options_.quitAtEnd) application_.exit(failed_ ? 1 : 0);
    return;
  }
  const ScriptCommand& c = commands_[next_++];
  using Kind = ScriptCommand::Kind;
  switch (c.kind) {
    case Kind::Wait:
      step(c.ms);
      return;
    case Kind::Tap:
      press(c.x1, c.y1);
      timer_.replace(kTapHoldMs, [this, x = c.x1, y = c.y1] {
        release(x, y);
        step(0);
      });
      return;
    case Kind::TapText:
    case Kind::TapName: {
      const bool byName = c.kind == Kind::TapName;
      const auto at = findShown(window_.display(), c.text, byName ? isNamed : showsText);
      if (!at) {
        fail(c, byName ? "tap-name: no visible object is named " + quoted(c.text)
                       : "tap-text: no visible object shows " + quoted(c.text));
        break;
      }
      press(at->x, at->y);
      timer_.replace(kTapHoldMs, [this, x = at->x, y = at->y] {
        release(x, y);
        step(0);
      });
      return;
    }
    case Kind::WaitText:
      waitText(c, scheduler_.now() + c.ms);
      return;
    case Kind::Drag: {
      press(c.x1, c.y1);
      dragStep(c, 1, std::max(1, int(std::lround(c.ms / kDragStepMs))));
      return;
    }
    case Kind::Wheel:
      wheel(c.x1, c.y1, c.dy);
      break;
    case Kind::Settle:
      settle(c, 0, 0);
      return;
    case Kind::KeyBack: {
      // The phone's back key, as the window gets it.
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
      QKeyEvent up(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
      QCoreApplication::sendEvent(window_.widget(), &down);
      QCoreApplication::sendEvent(window_.widget(), &up);
      break;
    }
    case Kind::Type: {
      QWidget* editor = window_.widget()->focusWidget();
      if (editor && editor != window_.widget() && editor->testAttribute(Qt::WA_InputMethodEnabled)) {
        // Committed input-method text reaches any editor, whatever the characters.
        QInputMethodEvent input;
        input.setCommitString(QString::fromStdString(c.text));
        QCoreApplication::sendEvent(editor, &input);
      } else {
        runtime::writeDiagnostic(describe(c) + ": type: no text editor has the focus; nothing typed");
      }
      break;
    }
    case Kind::Shot: {
      display::Bitmap frame = window_.grab();
      const QImage image(reinterpret_cast<const uchar*>(frame.pixels.data()), frame.width, frame.height,
                         qsizetype(frame.width) * 4, QImage::Format_ARGB32_Premultiplied);
      if (!image.save(QString::fromStdString(c.text), "PNG")) fail(c, "cannot write " + c.text);
      break;
    }
    case Kind::Dump: {
      const display::Display* d = window_.display();
      const nlohmann::ordered_json tree = d ? display::DisplayTreeDump::dump(*d) : nlohmann::ordered_json::object();
      std::ofstream out(c.text, std::ios::binary | std::ios::trunc);
      out << tree.dump(2) << '\n';
      if (!out) fail(c, "cannot write " + c.text);
      break;
    }
    case Kind::Deactivate:
      application_.deactivate();
      break;
    case Kind::Show:
      if (options_.showScreen)
        options_.showScreen(c.text);
      else
        fail(c, "show: this run has no way to show a screen by its id");
      break;
    case Kind::Activate:
      application_.activate();
      break;
    case Kind::Quit:
      finish();
      application_.exit(failed_ ? 1 : 0);
      return;
    case Kind::Close:
      finish();
      if (QWidget* w = window_.widget()) w->close();
      return;
  }
  step(0);
}

void ScriptRunner::dragStep(const ScriptCommand& c, int i, int steps) {
  timer_.replace(c.ms / steps, [this, c, i, steps] {
    const double f = double(i) / steps;
    const double x = c.x1 + (c.x2 - c.x1) * f, y = c.y1 + (c.y2 - c.y1) * f;
    moveTo(x, y);
    if (i < steps) {
      dragStep(c, i + 1, steps);
    } else {
      release(x, y);
      step(0);
    }
  });
}

bool ScriptRunner::changing() const {
  display::Display* d = window_.display();
  return d && d->juggler().hasEndingTweens();
}

void ScriptRunner::settle(const ScriptCommand& c, double waitedMs, int quietPolls) {
  quietPolls = changing() ? 0 : quietPolls + 1;
  if (quietPolls >= kSettleQuietPolls) {
    step(0);
    return;
  }
  if (waitedMs >= c.ms) {
    runtime::writeDiagnostic(describe(c) + ": settle: the screen still changes after " + std::to_string(int(c.ms)) +
                             " ms; going on");
    step(0);
    return;
  }
  timer_.replace(kSettlePollMs, [this, c, waitedMs, quietPolls] { settle(c, waitedMs + kSettlePollMs, quietPolls); });
}

void ScriptRunner::waitText(const ScriptCommand& c, double deadline) {
  if (findShown(window_.display(), c.text, showsText)) {
    step(0);
    return;
  }
  if (scheduler_.now() >= deadline) {
    fail(c, "wait-text: no visible object shows " + quoted(c.text) + " after " + std::to_string(int(c.ms)) + " ms");
    step(0);
    return;
  }
  // Whole polls only: a last step cut to the deadline can round to no time at all and never arrive.
  timer_.replace(kTextPollMs, [this, c, deadline] { waitText(c, deadline); });
}

namespace {
void sendMouse(QWidget* window, QWidget* target, QEvent::Type type, QPointF surfacePos, double scale,
               Qt::MouseButton button, Qt::MouseButtons buttons) {
  const QPointF inWindow = surfacePos * scale;
  const QPointF local = target == window ? inWindow : QPointF(target->mapFrom(window, inWindow));
  QMouseEvent e(type, local, window->mapToGlobal(inWindow), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &e);
}
}  // namespace

void ScriptRunner::press(double x, double y) {
  QWidget* w = window_.widget();
  // A native child under the point (a text editor) takes the press, as it would from the mouse.
  QWidget* child = w->childAt((QPointF(x, y) * window_.viewScale()).toPoint());
  pointer_->target = child ? child : w;
  sendMouse(w, pointer_->target, QEvent::MouseButtonPress, {x, y}, window_.viewScale(), Qt::LeftButton,
            Qt::LeftButton);
}

void ScriptRunner::wheel(double x, double y, double dy) {
  QWidget* w = window_.widget();
  const double scale = window_.viewScale();
  const QPointF inWindow = QPointF(x, y) * scale;
  QWidget* child = w->childAt(inWindow.toPoint());
  QWidget* target = child ? child : w;
  const QPointF local = target == w ? inWindow : QPointF(target->mapFrom(w, inWindow));
  // As a touch pad sends it, in pixels (Qt's positive is back up the content), so no notch rounds it.
  const QPoint pixels(0, int(std::lround(-dy * scale)));
  QWheelEvent e(local, w->mapToGlobal(inWindow), pixels, pixels, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QCoreApplication::sendEvent(target, &e);
}

void ScriptRunner::moveTo(double x, double y) {
  QWidget* w = window_.widget();
  QWidget* target = pointer_->target ? pointer_->target.data() : w;
  sendMouse(w, target, QEvent::MouseMove, {x, y}, window_.viewScale(), Qt::NoButton, Qt::LeftButton);
}

void ScriptRunner::release(double x, double y) {
  QWidget* w = window_.widget();
  QWidget* target = pointer_->target ? pointer_->target.data() : w;
  sendMouse(w, target, QEvent::MouseButtonRelease, {x, y}, window_.viewScale(), Qt::LeftButton, Qt::NoButton);
  pointer_->target = nullptr;
}

}  // namespace platform::qt

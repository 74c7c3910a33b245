#include "platform/qt/QtWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

#include "platform/display/Display.h"
#include "platform/qt/QtPainter.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/StartupTrace.h"

namespace platform::qt {
namespace {
using runtime::KeyboardEvent;

// The mouse is touch 0; fingers of a touch screen follow from 1.
constexpr int kMouseTouchId = 0;
// Leaves room for the window frame and panels when fitting a phone surface on a screen.
constexpr double kScreenShare = 0.92;
// One notch of a mouse wheel (120 eighths of a degree) scrolls this many surface pixels.
constexpr double kWheelNotchPixels = 120;
constexpr double kWheelNotchAngle = 120;

// Key codes as the phone runtime gave them: letters and digits as their
// upper-case character codes, the usual editing and arrow keys by their
// classic numbers; others keep Qt's code.
std::uint32_t keyCodeOf(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
    return std::uint32_t(key);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return std::uint32_t(key);
  }
}

bool fromTouchScreen(const QMouseEvent* e) {
  return e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen;
}
}  // namespace

class QtWindow::Canvas : public QWidget {
 public:
  Canvas(runtime::NativeApplication& application, const WindowOptions& options)
      : application_(application), width_(options.width), height_(options.height) {
    setWindowTitle(QStringLiteral("sorvani"));
    setAttribute(Qt::WA_OpaquePaintEvent);  // every frame paints the whole surface
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);                 // hover
    setFocusPolicy(Qt::StrongFocus);
    if (options.fitToScreen) {
      if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        const double fit = std::min(avail.width() * kScreenShare / width_, avail.height() * kScreenShare / height_);
        if (fit > 0 && fit < 1) scale_ = fit;
      }
    }
    setFixedSize(int(std::lround(width_ * scale_)), int(std::lround(height_ * scale_)));
  }

  ~Canvas() override { detach(); }

  void attach(display::Display& display) {
    detach();
    display_ = &display;
    display.setSurfaceSize(width_, height_);
    display.setPaintRequester([this] { update(); });
    update();
  }

  void detach() {
    if (display_) display_->setPaintRequester(nullptr);
    display_ = nullptr;
  }

  display::Display* display() const { return display_; }
  int surfaceWidth() const { return width_; }
  int surfaceHeight() const { return height_; }
  double scale() const { return scale_; }

  display::Bitmap grabSurface() {
    display::Bitmap frame(width_, height_, 0xFF000000u);
    QImage image(reinterpret_cast<uchar*>(frame.pixels.data()), width_, height_, qsizetype(width_) * 4,
                 QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.scale(1 / scale_, 1 / scale_);
    render(&p);  // through paintEvent, with the native children drawn over it
    p.end();
    return frame;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.scale(scale_, scale_);
    if (!display_) {
      p.fillRect(QRectF(0, 0, width_, height_), Qt::black);
      return;
    }
    QtPainter painter(p);
    runtime::guarded("paint", [&] { display_->paint(painter); });
    runtime::StartupTrace::framePainted();
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (fromTouchScreen(e) || !display_) return;
    if (mouseDown_) return;  // a second button while one is held adds nothing
    mouseDown_ = true;
    const QPointF at = toSurface(e->position());
    runtime::guarded("touch", [&] { display_->touchBegan(kMouseTouchId, at.x(), at.y()); });
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    if (fromTouchScreen(e) || !display_) return;
    const QPointF at = toSurface(e->position());
    runtime::guarded("touch", [&] {
      if (mouseDown_)
        display_->touchMoved(kMouseTouchId, at.x(), at.y());
      else
        display_->hover(at.x(), at.y());
    });
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (fromTouchScreen(e) || !display_ || !mouseDown_ || e->buttons() != Qt::NoButton) return;
    mouseDown_ = false;
    const QPointF at = toSurface(e->position());
    runtime::guarded("touch", [&] { display_->touchEnded(kMouseTouchId, at.x(), at.y()); });
  }

  void wheelEvent(QWheelEvent* e) override {
    e->accept();
    if (!display_) return;
    // A touch pad gives pixels, a wheel notches; Qt's up (away from the member) is back up the content.
    const double delta = !e->pixelDelta().isNull() ? -e->pixelDelta().y() / scale_
                                                   : -e->angleDelta().y() / kWheelNotchAngle * kWheelNotchPixels;
    if (delta == 0) return;
    const QPointF at = toSurface(e->position());
    runtime::guarded("wheel", [&] { display_->wheel(at.x(), at.y(), delta); });
  }

  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        touch(static_cast<QTouchEvent*>(e), false);
        return true;
      case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent*>(e), true);
        return true;
      default:
        return QWidget::event(e);
    }
  }

  void keyPressEvent(QKeyEvent* e) override {
    const int key = e->key();
    const bool back = key == Qt::Key_Back || key == Qt::Key_Escape ||
                      (key == Qt::Key_Left && (e->modifiers() & Qt::AltModifier));
    if (back) {
      // A held key does not step back screen after screen.
      if (e->isAutoRepeat()) return;
      // Escape is also the escape key; it goes on as 27 only when nothing took
      // it as the back key, so that one press never goes back twice.
      const bool taken = application_.keyDown(KeyboardEvent::BACK);
      if (key == Qt::Key_Escape && !taken) application_.keyDown(KeyboardEvent::ESCAPE, 27);
      return;
    }
    const QString text = e->text();
    application_.keyDown(keyCodeOf(key), text.isEmpty() ? 0u : std::uint32_t(text.at(0).unicode()));
  }

  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::ActivationChange) {
      const bool active = isActiveWindow();
      if (active != active_) {
        active_ = active;
        if (active) {
          application_.activate();
        } else {
          cancelTouches();
          application_.deactivate();
        }
      }
    }
    QWidget::changeEvent(e);
  }

  void closeEvent(QCloseEvent* e) override {
    // The app's exit flow ends the loop through the exit handler.
    if (!application_.exitRequested()) application_.exit(0);
    e->accept();
  }

 private:
  QPointF toSurface(QPointF widgetPos) const { return widgetPos / scale_; }

  void touch(QTouchEvent* e, bool cancelled) {
    e->accept();
    if (!display_) return;
    for (const QEventPoint& point : e->points()) {
      const int id = kMouseTouchId + 1 + point.id();
      // The canvas is a window of its own, so the window's coordinates are its own.
      const QPointF at = toSurface(point.scenePosition());
      runtime::guarded("touch", [&] {
        if (cancelled || point.state() == QEventPoint::Released)
          display_->touchEnded(id, at.x(), at.y());
        else if (point.state() == QEventPoint::Pressed)
          display_->touchBegan(id, at.x(), at.y());
        else if (point.state() == QEventPoint::Updated)
          display_->touchMoved(id, at.x(), at.y());
      });
    }
  }

  // A window that loses the focus gets no release for what is held down.
  void cancelTouches() {
    mouseDown_ = false;
    if (!display_) return;
    const double now = display_->scheduler().now();
    runtime::guarded("touch", [&] {
      display_->stage()->cancelTouches(now);
      display_->overlay()->cancelTouches(now);
    });
  }

  runtime::NativeApplication& application_;
  display::Display* display_ = nullptr;
  int width_;
  int height_;
  double scale_ = 1;
  bool mouseDown_ = false;
  bool active_ = false;
};

QtWindow::QtWindow(runtime::NativeApplication& application, WindowOptions options)
    : options_(options), canvas_(std::make_unique<Canvas>(application, options)) {}

QtWindow::~QtWindow() = default;

void QtWindow::attach(display::Display& display) {
  if (canvas_) canvas_->attach(display);
}
void QtWindow::detach() {
  if (canvas_) canvas_->detach();
}
int QtWindow::surfaceWidth() const { return options_.width; }
int QtWindow::surfaceHeight() const { return options_.height; }
display::Display* QtWindow::display() const { return canvas_ ? canvas_->display() : nullptr; }
void QtWindow::show() {
  if (canvas_) canvas_->show();
}
QWidget* QtWindow::widget() const { return canvas_.get(); }
double QtWindow::viewScale() const { return canvas_ ? canvas_->scale() : 1.0; }
display::Bitmap QtWindow::grab() const {
  return canvas_ ? canvas_->grabSurface() : display::Bitmap(options_.width, options_.height, 0xFF000000u);
}
void QtWindow::shutDown() { canvas_.reset(); }

}  // namespace platform::qt

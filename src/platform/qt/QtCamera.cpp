/*
 * Opens the camera at an index, picks a capture format and turns the video frames into bitmaps for
 * one handler. start() ends the previous run, then builds and connects a new session, camera and
 * sink; a frame has to pass the checks in frameArrived before it is converted. A camera error ends
 * in stop(), where the active flag tells whether there is anything to take down. Without
 * QtMultimedia that flag stays false.
 */
#include "platform/qt/QtCamera.h"

#include <QImage>
#include <QObject>

#include <cmath>
#include <cstring>
#include <limits>

#ifdef SORVANI_HAVE_MULTIMEDIA
#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#endif

#include "platform/qt/QtBitmaps.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::qt {

struct QtCamera::Impl {
  FrameHandler onFrame;
  runtime::CaptureMode mode;
  bool active = false;
#ifdef SORVANI_HAVE_MULTIMEDIA
  // The frames arrive from the camera's own thread; the context's queued
  // slot brings them to the loop, and ends with the camera.
  std::unique_ptr<QObject> context;
  std::unique_ptr<QMediaCaptureSession> session;
  std::unique_ptr<QCamera> camera;
  std::unique_ptr<QVideoSink> sink;
  qint64 lastFrameUs = std::numeric_limits<qint64>::min();

  // The device's format nearest the asked size, among those fast enough.
  static QCameraFormat formatFor(const QCameraDevice& device, const runtime::CaptureMode& m) {
    QCameraFormat best;
    double bestScore = std::numeric_limits<double>::max();
    for (const QCameraFormat& f : device.videoFormats()) {
      const QSize size = f.resolution();
      double score = std::abs(double(size.width()) * size.height() - double(m.width) * m.height);
      // The score is the difference in pixel count, not in shape: for 640x480 (307200), 320x240
      // scores 230400 and beats 1280x720 with 614400. The penalty outweighs real differences in
      // size, so the nearest size still wins among formats that are all too slow.
      if (f.maxFrameRate() < m.fps) score += 1e12;  // too slow: only when nothing else will do
      if (score < bestScore) {
        bestScore = score;
        best = f;
      }
    }
    // Null when the device lists no formats; start() then leaves the camera's own choice.
    return best;
  }

  void frameArrived(const QVideoFrame& frame) {
    if (!active || !frame.isValid()) return;
    const double fps = mode.fps > 0 ? mode.fps : runtime::CaptureMode::kDefaultFps;
    const qint64 at = frame.startTime();
    // Measured from the last frame let through: at 10 fps the gap is 100000 us, so of frames at 0,
    // 66667 and 133333 the middle one is dropped. Frames without a time stamp (negative) are not
    // held back, and the test for min() keeps the subtraction from overflowing.
    if (at >= 0 && lastFrameUs != std::numeric_limits<qint64>::min() && at - lastFrameUs < qint64(1e6 / fps)) return;
    lastFrameUs = at;
    const QImage image = frame.toImage();
    if (image.isNull()) return;
    const display::Bitmap bitmap = toBitmap(image, mode.width, mode.height);
    const FrameHandler handler = onFrame;  // the handler may stop the camera
    if (handler) runtime::guarded("camera frame", [&] { handler(bitmap); });
  }
#endif
};

QtCamera::QtCamera() : impl_(std::make_unique<Impl>()) {}

QtCamera::~QtCamera() { stop(); }

std::vector<std::string> QtCamera::names() const {
  std::vector<std::string> out;
#ifdef SORVANI_HAVE_MULTIMEDIA
  for (const QCameraDevice& device : QMediaDevices::videoInputs()) out.push_back(device.description().toStdString());
#endif
  return out;
}

bool QtCamera::start(std::size_t index, const runtime::CaptureMode& mode, FrameHandler onFrame) {
  // Comes before the checks, so a start that fails still ends the running camera.
  stop();
  if (mode.width <= 0 || mode.height <= 0) return false;
#ifdef SORVANI_HAVE_MULTIMEDIA
  const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
  if (index >= std::size_t(devices.size())) return false;
  Impl& d = *impl_;
  d.mode = mode;
  d.onFrame = std::move(onFrame);
  // Stop leaves the old stamp in place; a new stream whose stamps begin lower would have its
  // frames dropped against it.
  d.lastFrameUs = std::numeric_limits<qint64>::min();
  d.context = std::make_unique<QObject>();
  d.session = std::make_unique<QMediaCaptureSession>();
  d.camera = std::make_unique<QCamera>(devices[qsizetype(index)]);
  d.sink = std::make_unique<QVideoSink>();
  const QCameraFormat format = Impl::formatFor(devices[qsizetype(index)], mode);
  if (!format.isNull()) d.camera->setCameraFormat(format);
  d.session->setCamera(d.camera.get());
  d.session->setVideoSink(d.sink.get());
  QObject::connect(d.sink.get(), &QVideoSink::videoFrameChanged, d.context.get(),
                   [this](const QVideoFrame& frame) { impl_->frameArrived(frame); });
  QObject::connect(d.camera.get(), &QCamera::errorOccurred, d.context.get(),
                   [this](QCamera::Error, const QString& text) {
                     runtime::writeDiagnostic("camera: " + text.toStdString());
                     stop();
                   });
  // Set before the camera starts, because stop() does nothing while this is false and an error
  // during the start must be able to end the run.
  d.active = true;
  d.camera->start();
  return true;
#else
  (void)index;
  (void)onFrame;
  return false;
#endif
}

void QtCamera::stop() {
  Impl& d = *impl_;
  if (!d.active) return;
  // Cleared first, so that a nested stop() returns at once.
  d.active = false;
  d.onFrame = nullptr;
#ifdef SORVANI_HAVE_MULTIMEDIA
  // Stop runs from the camera's own signals too: its objects are cut off now
  // and go on the loop's next turn. The device is released with the camera.
  QObject::disconnect(d.sink.get(), nullptr, d.context.get(), nullptr);
  QObject::disconnect(d.camera.get(), nullptr, d.context.get(), nullptr);
  d.camera->stop();
  d.session->setVideoSink(nullptr);
  d.session->setCamera(nullptr);
  d.context.release()->deleteLater();
  d.camera.release()->deleteLater();
  d.sink.release()->deleteLater();
  d.session.release()->deleteLater();
#endif
}

bool QtCamera::isActive() const { return impl_->active; }

}  // namespace platform::qt

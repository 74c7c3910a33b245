#include "platform/qt/QtLocationService.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#ifdef SORVANI_HAVE_POSITIONING
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#endif

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/GeoPositionEvent.h"

namespace platform::qt {
namespace {
// A system source may say nothing at all (one that cannot reach its daemon
// does): the first fix is asked for with a time limit, after which the
// setting's position stands in; the source's later fixes still count.
[[maybe_unused]] constexpr int kFirstFixTimeoutMs = 10000;
}  // namespace

struct QtLocationService::Impl {
  Impl(QtLocationService& s, std::optional<runtime::Settings::Position> f) : self(s), fixed(f) {}

  QtLocationService& self;
  std::optional<runtime::Settings::Position> fixed;
  QObject context;  // deliveries waiting for the loop die with the service
  bool started = false;
  bool muted = false;
  // A fixed position is owed to a start (while it lasts) or to a request.
  bool owedToStart = false;
  bool owedToRequest = false;
  bool deliveryPosted = false;
#ifdef SORVANI_HAVE_POSITIONING
  QPointer<QGeoPositionInfoSource> source;
#endif

  bool hasSource() const {
#ifdef SORVANI_HAVE_POSITIONING
    return !source.isNull();
#else
    return false;
#endif
  }

  void send(display::Event& e) {
    runtime::guarded("location", [&] { self.dispatchEvent(e); });
  }

  // The fixed position, on the loop's next turn (once, however often it was asked for meanwhile).
  void giveFixLater(bool forRequest) {
    if (!fixed) return;
    (forRequest ? owedToRequest : owedToStart) = true;
    if (deliveryPosted) return;
    deliveryPosted = true;
    QMetaObject::invokeMethod(
        &context,
        [this] {
          deliveryPosted = false;
          const bool owed = owedToRequest || (owedToStart && started);
          owedToRequest = owedToStart = false;
          if (!owed) return;
          runtime::GeoPositionEvent e(fixed->latitude, fixed->longitude);
          send(e);
        },
        Qt::QueuedConnection);
  }

#ifdef SORVANI_HAVE_POSITIONING
  void useSystemSource() {
    source = QGeoPositionInfoSource::createDefaultSource(&context);
    if (!source) return;
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, &context,
                     [this](const QGeoPositionInfo& info) {
                       const QGeoCoordinate c = info.coordinate();
                       if (!c.isValid()) return;
                       runtime::GeoPositionEvent e(c.latitude(), c.longitude());
                       send(e);
                     });
    QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, &context,
                     [this](QGeoPositionInfoSource::Error error) { sourceFailed(error); });
  }

  void sourceFailed(QGeoPositionInfoSource::Error error) {
    if (error == QGeoPositionInfoSource::AccessError) muted = true;
    const bool timedOut = error == QGeoPositionInfoSource::UpdateTimeoutError;
    if (!timedOut) {
      // The source is of no more use; the setting's position, if any, takes over.
      runtime::writeDiagnostic("location: the system's position source failed (error " +
                               std::to_string(int(error)) + ")" +
                               (fixed ? "; the position of the settings is used" : ""));
      source->deleteLater();
      source = nullptr;
    }
    if (fixed) {
      // Not started, the failure answered a request: the request gets the fix.
      giveFixLater(/*forRequest=*/timedOut || !started);
      return;
    }
    runtime::ErrorEvent e(timedOut ? "no position in time" : "the position source failed", int(error));
    send(e);
  }
#endif
};

QtLocationService::QtLocationService(std::optional<runtime::Settings::Position> fixed, Options options)
    : impl_(std::make_unique<Impl>(*this, fixed)) {
#ifdef SORVANI_HAVE_POSITIONING
  if (options.systemSource) impl_->useSystemSource();
#else
  (void)options;
#endif
}

QtLocationService::~QtLocationService() = default;

bool QtLocationService::isSupported() const { return impl_->hasSource() || impl_->fixed.has_value(); }
bool QtLocationService::isMuted() const { return impl_->muted; }
bool QtLocationService::isStarted() const { return impl_->started; }
bool QtLocationService::usesSystemSource() const { return impl_->hasSource(); }

void QtLocationService::setRequestedUpdateInterval([[maybe_unused]] double ms) {
#ifdef SORVANI_HAVE_POSITIONING
  if (impl_->source) impl_->source->setUpdateInterval(int(ms));
#endif
}

void QtLocationService::start() {
  if (impl_->started) return;
  impl_->started = true;
#ifdef SORVANI_HAVE_POSITIONING
  if (impl_->source) {
    impl_->source->startUpdates();
    impl_->source->requestUpdate(kFirstFixTimeoutMs);
    return;
  }
#endif
  impl_->giveFixLater(/*forRequest=*/false);
}

void QtLocationService::stop() {
  impl_->started = false;
#ifdef SORVANI_HAVE_POSITIONING
  if (impl_->source) impl_->source->stopUpdates();
#endif
}

void QtLocationService::requestUpdate() {
#ifdef SORVANI_HAVE_POSITIONING
  if (impl_->source) {
    impl_->source->requestUpdate(kFirstFixTimeoutMs);
    return;
  }
#endif
  impl_->giveFixLater(/*forRequest=*/true);
}

}  // namespace platform::qt

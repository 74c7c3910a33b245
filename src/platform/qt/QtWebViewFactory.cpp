/*
 * Makes web views as children of the phone window's widget and passes their page events on to the
 * view's listeners. create() gives a QtWebView while the engine, the window's widget and the
 * factory's session can be used, and otherwise an UnavailableWebView whose loads end in an error.
 * Qt can delete a widget before the QtWebView that made it, so that class holds guarded pointers
 * and tests them. Navigations go through Page to decide(), which can refuse them. The views share
 * the profile held in Impl, so shutDown() deletes the widgets before that profile.
 */
#include "platform/qt/QtWebViewFactory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#ifdef SORVANI_HAVE_WEBENGINE
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#endif

#include "platform/qt/QtWindow.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/WebAddress.h"
#include "platform/qt/QtBitmaps.h"

namespace platform::qt {
namespace {

// Chromium calls home, fetches components and reports on its own unless told
// not to; the app's pages are the only traffic it may make.
constexpr const char* kQuietFlags[] = {
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-domain-reliability",
    "--disable-client-side-phishing-detection",
    "--disable-breakpad",
    "--no-pings",
    "--no-first-run",
};

constexpr const char* kNotAWebAddress = "not a web address";

// Posts work to the loop's next turn, dropped when `context` is gone by then.
void later(QObject* context, std::function<void()> work) {
  if (context) QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

// A view for a build or a moment without the web engine: it shows nothing and
// fails every load, so a panel takes its error path.
class UnavailableWebView : public runtime::WebView {
 public:
  // The context belongs to the factory's Impl. Once the factory is gone the guarded pointer is
  // null, and later() drops the error instead of posting it.
  explicit UnavailableWebView(QObject* context) : context_(context) {}

  void load(const std::string& url) override {
    if (isDisposed()) return;
    const bool web = runtime::isWebAddress(url);
    // The posted work holds only a weak pointer, so a pending error neither keeps a discarded view
    // alive nor runs on a destroyed one.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    later(context_, [this, weak, web] {
      if (!weak.lock()) return;
      if (web)
        announceError("web pages cannot be shown in this build", 0);
      else
        announceError(kNotAWebAddress, kRefusedAddress);
    });
  }
  std::string location() const override { return {}; }
  void setViewPort(const display::Rect& rect) override { viewPort_ = rect; }
  std::optional<display::Rect> viewPort() const override { return viewPort_; }
  bool show() override { return false; }
  void hide() override {}
  bool isShown() const override { return false; }
  std::optional<display::Bitmap> snapshot() override { return std::nullopt; }

 protected:
  void release() override {}

 private:
  QPointer<QObject> context_;
  std::optional<display::Rect> viewPort_;
};

#ifdef SORVANI_HAVE_WEBENGINE

bool headlessPlatform() {
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

// The page of one view: it asks the view before it leaves for another address,
// keeps Chromium's console to itself and, in a run without a screen, answers
// the page's own alerts instead of waiting on a dialog nobody sees.
class Page : public QWebEnginePage {
 public:
  using Decide = std::function<bool(const QUrl& url, NavigationType type, bool isMainFrame)>;

  Page(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}
  void setDecide(Decide decide) { decide_ = std::move(decide); }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    // Without a decision function every navigation is refused. That is the state before
    // setDecide() and again after release() has cleared it.
    return decide_ && decide_(url, type, isMainFrame);
  }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
  void javaScriptAlert(const QUrl& origin, const QString& message) override {
    if (!headlessPlatform()) return QWebEnginePage::javaScriptAlert(origin, message);
    runtime::writeDiagnostic("web view: page alert: " + message.toStdString());
  }
  bool javaScriptConfirm(const QUrl& origin, const QString& message) override {
    if (!headlessPlatform()) return QWebEnginePage::javaScriptConfirm(origin, message);
    runtime::writeDiagnostic("web view: page question declined: " + message.toStdString());
    // False is what the page's script would see had the member pressed Cancel.
    return false;
  }
  bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                        QString* result) override {
    if (!headlessPlatform()) return QWebEnginePage::javaScriptPrompt(origin, message, defaultValue, result);
    runtime::writeDiagnostic("web view: page prompt declined: " + message.toStdString());
    return false;
  }

 private:
  Decide decide_;
};

// Schemes an embedded frame may load. It is wider than the rule for the main frame because pages
// also fill frames from about, data and blob addresses; a frame asking for "tel" or "file" is
// refused.
bool isSubFrameScheme(const QString& scheme) {
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("about") ||
         scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

// One encoded form for location(), the announcements and the address checks, so that they compare
// equal; a space in a path, for example, comes out as %20.
std::string addressOf(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

class QtWebView : public runtime::WebView {
 public:
  QtWebView(QtWindow& window, QWebEngineProfile* profile) : window_(window) {
    // The window's widget owns the view and the view owns the page, so deleting either parent
    // takes the page along.
    view_ = new QWebEngineView(window.widget());
    view_->hide();  // until shown with a view port
    page_ = new Page(profile, view_);
    view_->setPage(page_);
    page_->setDecide([this](const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
      return decide(url, type, isMainFrame);
    });
    connections_.push_back(QObject::connect(page_, &QWebEnginePage::urlChanged, view_, [this](const QUrl& url) {
      const std::string address = addressOf(url);
      // Qt can report the same address again, or an empty one; neither counts as a change. The new
      // address is stored before it is announced, so a listener that reads location() already gets
      // it.
      if (address.empty() || address == location_) return;
      location_ = address;
      announceChange(address);
    }));
    connections_.push_back(QObject::connect(page_, &QWebEnginePage::loadingChanged, view_,
                                            [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); }));
    connections_.push_back(QObject::connect(
        page_, &QWebEnginePage::featurePermissionRequested, view_,
        [this](const QUrl& origin, QWebEnginePage::Feature feature) {
          // Pages get no camera, microphone, position or notifications of ours.
          page_->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
        }));
  }

  // Ends the view while this class's members still exist; a virtual call from the base destructor
  // would no longer reach the release() below.
  ~QtWebView() override { dispose(); }

  QWebEngineView* widget() const { return view_; }

  void load(const std::string& url) override {
    if (isDisposed() || !view_) return;
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    // Both the runtime's rule and Qt's strict parse must accept the address. The refusal is posted
    // rather than announced here, so the caller hears of it only after load() has returned.
    if (!runtime::isWebAddress(url) || !target.isValid()) {
      runtime::writeDiagnostic("web view: refused to load an address that is not a web address");
      std::weak_ptr<EventDispatcher> weak = weak_from_this();
      later(view_, [this, weak] {
        if (weak.lock()) announceError(kNotAWebAddress, kRefusedAddress);
      });
      return;
    }
    view_->load(target);
  }

  std::string location() const override { return location_; }

  void setViewPort(const display::Rect& rect) override {
    viewPort_ = rect;
    place();
  }
  std::optional<display::Rect> viewPort() const override { return viewPort_; }

  // Records the wish to be shown and may come before setViewPort(): it returns true then too, and
  // the widget appears once place() has a view port that is not empty.
  bool show() override {
    if (isDisposed() || !view_ || !window_.widget()) return false;
    shown_ = true;
    place();
    return true;
  }
  void hide() override {
    shown_ = false;
    place();
  }
  // Tells what was asked for, not what is visible: it stays true with no view port or an empty
  // one, while the widget is hidden.
  bool isShown() const override { return shown_ && view_; }

  std::optional<display::Bitmap> snapshot() override {
    if (isDisposed() || !view_ || !viewPort_ || viewPort_->isEmpty()) return std::nullopt;
    const int width = int(std::lround(viewPort_->width));
    const int height = int(std::lround(viewPort_->height));
    // A side that is not empty can still round to nothing: 0.4 becomes 0 and gives no picture.
    if (width <= 0 || height <= 0) return std::nullopt;
    QImage image = view_->grab().toImage();
    if (image.isNull()) return std::nullopt;
    // The grab has the widget's size, which place() scaled for the window, while callers work in
    // view port pixels. At a scale of 0.5 a view port 800 wide has a widget 400 wide, and the
    // bitmap is asked for at 800.
    return toBitmap(std::move(image), width, height);
  }

 protected:
  // The widget and page live on until the event loop deletes them, so the signals and the decision
  // function, which capture this object, are cut off first. Otherwise a late signal could call
  // into a view that is already destroyed.
  void release() override {
    for (const auto& c : connections_) QObject::disconnect(c);
    connections_.clear();
    shown_ = false;
    if (page_) page_->setDecide(nullptr);  // refuses every navigation from now on
    if (view_) {
      view_->hide();
      // Released from inside the page's own signals at times: the view goes on the next turn.
      view_->deleteLater();
    }
  }

 private:
  // Answers for one navigation; false keeps the page where it is. Frames inside the page are
  // judged by scheme alone and are not announced, and load() and reloads skip the announcement
  // too. What remains, such as a followed link or a redirect, is put to the listeners first.
  bool decide(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
    if (isDisposed()) return false;
    if (!isMainFrame) return isSubFrameScheme(url.scheme());
    const std::string address = addressOf(url);
    // Our own load() was checked already; a reload stays where it is.
    if (type == QWebEnginePage::NavigationTypeTyped || type == QWebEnginePage::NavigationTypeReload)
      return runtime::isWebAddress(address);
    if (!announceChanging(address)) return false;
    // The test comes after the announcement on purpose of order: a listener hears of a "tel:" link
    // and can act on it, yet even with its consent the page does not leave for it.
    if (!runtime::isWebAddress(address)) {
      runtime::writeDiagnostic("web view: a page tried to leave for an address that is not a web address");
      return false;
    }
    return true;
  }

  void loadingChanged(const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
      case QWebEngineLoadingInfo::LoadSucceededStatus:
        announceComplete();
        break;
      case QWebEngineLoadingInfo::LoadFailedStatus:
        announceError(info.errorString().toStdString(), info.errorCode());
        break;
      default:
        // Started, or stopped because another navigation took over: nothing to tell.
        break;
    }
  }

  // The view port is in device pixels; the window may show them scaled down.
  void place() {
    if (!view_) return;
    const bool visible = shown_ && viewPort_ && !viewPort_->isEmpty() && window_.widget();
    if (visible) {
      const double s = window_.viewScale();
      const display::Rect& r = *viewPort_;
      // Each value is scaled and then rounded on its own. At a scale of 0.5, x 100 and width 301
      // become 50 and 151, since 150.5 rounds away from zero.
      view_->setGeometry(int(std::lround(r.x * s)), int(std::lround(r.y * s)), int(std::lround(r.width * s)),
                         int(std::lround(r.height * s)));
      view_->show();
      // Keeps the page above sibling widgets; the canvas is its parent and so is painted beneath
      // it anyway.
      view_->raise();
    } else {
      view_->hide();
    }
  }

  QtWindow& window_;
  QPointer<QWebEngineView> view_;
  QPointer<Page> page_;
  std::vector<QMetaObject::Connection> connections_;
  std::string location_;
  std::optional<display::Rect> viewPort_;
  bool shown_ = false;
};

#endif  // SORVANI_HAVE_WEBENGINE

}  // namespace

struct QtWebViewFactory::Impl {
  explicit Impl(QtWindow& w) : window(w) {}
  QtWindow& window;
  QObject context;  // posts the errors of views that cannot load
  bool shutDown = false;
#ifdef SORVANI_HAVE_WEBENGINE
  QWebEngineProfile* profile = nullptr;
  // Guarded pointers, because released views delete themselves through the event loop and may be
  // gone before the factory ends.
  std::vector<QPointer<QWebEngineView>> views;

  // Creates the profile for the first view and returns the same one afterwards, which is how views
  // share cookies. The settings are applied once, before any page uses it.
  QWebEngineProfile* session() {
    if (profile) return profile;
    profile = new QWebEngineProfile();  // no storage name: off the record
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineSettings* s = profile->settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    return profile;
  }

  void endViews() {
    // Pages go before their session, or the engine complains of pages left over.
    for (auto& v : views) delete v.data();
    views.clear();
    delete profile;
    profile = nullptr;
  }
#endif
};

void QtWebViewFactory::prepareProcess() {
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  for (const char* flag : kQuietFlags) {
    // Given flags keep their place and are not doubled: with "--no-pings" already set, the other
    // flags are appended after it, separated by spaces.
    if (flags.contains(flag)) continue;
    if (!flags.isEmpty()) flags += ' ';
    flags += flag;
  }
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
  // The engine draws through shared GL contexts; the attribute counts only before the application.
  if (!QCoreApplication::instance()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool QtWebViewFactory::isAvailable() {
#ifdef SORVANI_HAVE_WEBENGINE
  return true;
#else
  return false;
#endif
}

QtWebViewFactory::QtWebViewFactory(QtWindow& window) : impl_(std::make_unique<Impl>(window)) {}

QtWebViewFactory::~QtWebViewFactory() { shutDown(); }

std::shared_ptr<runtime::WebView> QtWebViewFactory::create() {
#ifdef SORVANI_HAVE_WEBENGINE
  if (!impl_->shutDown && impl_->window.widget()) {
    auto view = std::make_shared<QtWebView>(impl_->window, impl_->session());
    // Drops the entries of widgets deleted since the last call, so the list does not grow with
    // every view ever made.
    std::erase_if(impl_->views, [](const QPointer<QWebEngineView>& v) { return v.isNull(); });
    // The caller owns the returned view; the factory keeps track of the widget only, to delete it
    // in endViews() even while the caller still holds the view.
    impl_->views.emplace_back(view->widget());
    return view;
  }
#endif
  return std::make_shared<UnavailableWebView>(&impl_->context);
}

void QtWebViewFactory::shutDown() {
  if (impl_->shutDown) return;
  // Set before the views go and never cleared, so create() cannot start a new session afterwards,
  // and the destructor's call after an explicit one does nothing.
  impl_->shutDown = true;
#ifdef SORVANI_HAVE_WEBENGINE
  impl_->endViews();
#endif
}

}  // namespace platform::qt

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/InitLoading.h"
#include "app/expand/WebPagePanel.h"
#include "app/themes/AssetsManager.h"
#include "platform/display/Display.h"
#include "platform/display/classic/BitmapImage.h"
#include "platform/qt/QtTimeSource.h"
#include "platform/qt/QtWebViewFactory.h"
#include "platform/qt/QtWindow.h"
#include "platform/testing/TestRuntime.h"

// The web-page panel over the real Qt web view, headless, on a page served on
// loopback that sends itself on to another address. The run clock follows real
// time here, since Chromium runs on its own; every wait is bounded.
namespace app::testing {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;

constexpr int kPageTimeoutMs = 20000;  // the engine starts a process of its own at the first page

bool waitUntil(const std::function<bool()>& done, int timeoutMs = kPageTimeoutMs) {
  QEventLoop loop;
  QTimer give;
  give.setSingleShot(true);
  QObject::connect(&give, &QTimer::timeout, &loop, &QEventLoop::quit);
  give.start(timeoutMs);
  while (!done() && give.isActive()) loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
  return done();
}

// "/login" moves on to "/done?kavloAppsid=key&uid=7" by itself (a meta refresh).
class RedirectingSite {
 public:
  RedirectingSite() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
    });
  }
  bool listening() const { return server_.isListening(); }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

 private:
  void serve(QTcpSocket* socket) {
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request] {
      *request += socket->readAll();
      if (!request->contains("\r\n\r\n")) return;
      const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
      const QByteArray path = words.size() > 1 ? words[1] : QByteArray("/");
      QByteArray body = "<html><body style=\"margin:0;background:#00ff00\">done</body></html>";
      if (path == "/login")
        body = "<html><head><meta http-equiv=\"refresh\" content=\"0;url=/done?kavloAppsid=key&amp;uid=7\">"
               "</head><body>login</body></html>";
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                    "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
      socket->disconnectFromHost();
      request->clear();
    });
  }

  QTcpServer server_;
};

class WebPagePanelIntegrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::qt::QtWebViewFactory::isAvailable()) GTEST_SKIP() << "this build has no QtWebEngine";
    ASSERT_TRUE(site.listening());
    resetShared();
    platform::qt::QtWebViewFactory::prepareProcess();
    Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{640, 1136});
    display.start();
    window.attach(display);
    window.show();
    factory = std::make_unique<platform::qt::QtWebViewFactory>(window);
    rt.runtime().webViews = factory.get();
    time.start();
  }
  void TearDown() override {
    if (panel) panel->removeFromParent();
    panel.reset();
    if (factory) factory->shutDown();
    rt.runtime().webViews = &rt.webViews;
    window.detach();
    resetShared();
  }
  static void resetShared() {
    InitLoading::resetForTests();
    UIManager::resetForTests();
    AssetsManager::resetForTests();
    Data::resetForTests();
  }
  QWidget* nativeView() const {
    for (QWidget* child : window.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (QLatin1String(child->metaObject()->className()) == QLatin1String("QWebEngineView")) return child;
    return nullptr;
  }

  platform::testing::TestRuntime rt;
  platform::qt::QtTimeSource time{rt.scheduler};
  platform::qt::QtWindow window{rt.application, platform::qt::WindowOptions{640, 1136, false}};
  display::Display display{rt.scheduler, {0, 0, 640, 1136}, 640, 1136};
  std::unique_ptr<platform::qt::QtWebViewFactory> factory;
  RedirectingSite site;
  std::shared_ptr<WebPagePanel> panel;
};

TEST_F(WebPagePanelIntegrationTest, TheLocationHandlerSeesTheAddressAPageSendsItselfTo) {
  std::vector<std::string> changes;
  int hidden = 0;
  panel = WebPagePanel::create(display.overlay(), {}, {}, {}, {}, [&] { ++hidden; });
  panel->showPanel(site.url("/login"), 0,
                   [&](runtime::LocationChangeEvent& e) { changes.push_back(e.location()); });

  const std::string next = site.url("/done?kavloAppsid=key&uid=7");
  ASSERT_TRUE(waitUntil([&] { return !changes.empty() && changes.back() == next; }))
      << ::testing::PrintToString(changes);
  EXPECT_EQ(changes.front(), site.url("/login"));
  EXPECT_EQ(panel->pageLocation(), next);

  // Once the panel rests, the page lies over the window under the title bar.
  ASSERT_TRUE(waitUntil([&] {
    QWidget* view = nativeView();
    return view && view->isVisible() && view->geometry() == QRect(0, 80, 640, 1136 - 80);
  })) << "the web view was never laid over the panel";
  EXPECT_TRUE(panel->visible());

  // Closing freezes the page into the snapshot and lets the native view go.
  panel->hidePanel();
  EXPECT_TRUE(panel->snapshot()->visible());
  ASSERT_TRUE(waitUntil([&] { return hidden == 1; }, 5000));
  EXPECT_EQ(panel->parent(), nullptr);
}

}  // namespace
}  // namespace app::testing

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtTimeSource.h"
#include "platform/runtime/HttpNetworkProbe.h"
#include "platform/runtime/Scheduler.h"
#include "platform/testing/DemoServerProcess.h"
#include "support/QtWait.h"

// The Qt client against the real demo server on loopback. Waiting here is on real
// time, bounded, since the other end is a real process.
namespace platform::qt {
namespace {

using runtime::HttpError;
using runtime::HttpErrorKind;
using runtime::HttpReply;
using runtime::HttpRequest;

constexpr int kWaitMs = 10000;

std::string demoServerBinary() { return std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/demo-server"; }

bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
  return testsupport::runQtUntil(done, timeoutMs);
}

// One outcome of a request, whichever callback ran.
struct Outcome {
  std::optional<HttpReply> reply;
  std::optional<HttpError> error;
  int calls = 0;
  bool done() const { return calls > 0; }
  runtime::HttpCallbacks callbacks() {
    return {[this](const HttpReply& r) {
              reply = r;
              ++calls;
            },
            [this](const HttpError& e) {
              error = e;
              ++calls;
            }};
  }
};

class QtHttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    logFile = new std::string((std::filesystem::temp_directory_path() / "sorvani-qt-http-test.log").string());
    std::filesystem::remove(*logFile);
    server = new testing::DemoServerProcess({demoServerBinary(), {}, *logFile});
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
    std::filesystem::remove(*logFile);
    delete logFile;
  }
  void SetUp() override {
    ASSERT_TRUE(server->started()) << server->error();
    ASSERT_TRUE(server->control({{"reset", true}}));
    time.start();
  }

  HttpRequest api(const std::string& body) const {
    HttpRequest r;
    r.url = server->baseUrl() + "api/app/index.php";
    r.headers = {{"Content-Type", "application/json"}};
    r.body = body;
    return r;
  }
  HttpRequest get(const std::string& path, runtime::HttpMethod method = runtime::HttpMethod::Get) const {
    HttpRequest r;
    r.method = method;
    r.url = server->baseUrl() + path;
    r.format = runtime::HttpReplyFormat::Bytes;
    return r;
  }

  static inline testing::DemoServerProcess* server = nullptr;
  static inline std::string* logFile = nullptr;
  runtime::Scheduler scheduler;
  QtTimeSource time{scheduler};
  QtHttpClient http{scheduler};
};

TEST_F(QtHttpClientTest, PostsAJsonBodyAndGetsTheReplyTextThatTheServerLogged) {
  Outcome o;
  http.send(api(R"({"mod":"news","act":"index","page":2,"num":20,"passkey":""})"), o.callbacks());
  ASSERT_TRUE(waitUntil([&] { return o.done(); }));
  ASSERT_TRUE(o.reply) << o.error->message;
  EXPECT_EQ(o.reply->status, 200);
  const auto reply = nlohmann::json::parse(o.reply->text);
  EXPECT_EQ(reply["array"].size(), 4u);  // 24 articles: the second page of 20 holds 4
  EXPECT_EQ(reply["count"], 24);
  EXPECT_TRUE(reply.contains("in") && reply.contains("out") && reply.contains("excl"));
  const auto log = server->requestLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back()["path"], "/api/app/index.php");
  EXPECT_EQ(log.back()["body"]["act"], "index");
  EXPECT_EQ(log.back()["body"]["passkey"], "");
}

TEST_F(QtHttpClientTest, AnInjectedHtmlPageIsAReplyAndADroppedConnectionAnIoError) {
  ASSERT_TRUE(server->control({{"action", "news/index"}, {"html", true}, {"times", 1}}));
  Outcome page;
  http.send(api(R"({"mod":"news","act":"index"})"), page.callbacks());
  ASSERT_TRUE(waitUntil([&] { return page.done(); }));
  ASSERT_TRUE(page.reply);
  EXPECT_NE(page.reply->text.find("<html>"), std::string::npos);

  ASSERT_TRUE(server->control({{"action", "news/index"}, {"drop", true}}));
  Outcome dropped;
  http.send(api(R"({"mod":"news","act":"index"})"), dropped.callbacks());
  ASSERT_TRUE(waitUntil([&] { return dropped.done(); }));
  ASSERT_TRUE(dropped.error);
  EXPECT_EQ(dropped.error->kind, HttpErrorKind::Io);
  EXPECT_EQ(dropped.calls, 1);
}

TEST_F(QtHttpClientTest, RefusesOtherSchemesWithASecurityErrorAfterSendReturns) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "data/app/a.jpg"}) {
    Outcome o;
    HttpRequest r = get("");
    r.url = url;
    http.send(r, o.callbacks());
    EXPECT_FALSE(o.done()) << url;
    ASSERT_TRUE(waitUntil([&] { return o.done(); })) << url;
    ASSERT_TRUE(o.error) << url;
    EXPECT_EQ(o.error->kind, HttpErrorKind::Security) << url;
  }
}

TEST_F(QtHttpClientTest, GetsPicturesFromTheFixturesAndNothingOutsideThem) {
  Outcome picture;
  http.send(get("attachment/recommend/s7-launch.jpg"), picture.callbacks());
  Outcome verification;
  HttpRequest v = get("kavlo/verify/k7q2.png");
  v.method = runtime::HttpMethod::Post;  // as verification pictures are fetched: a POST without a body
  http.send(v, verification.callbacks());
  ASSERT_TRUE(waitUntil([&] { return picture.done() && verification.done(); }));
  ASSERT_TRUE(picture.reply);
  QImage image;
  ASSERT_TRUE(image.loadFromData(picture.reply->bytes.data(), int(picture.reply->bytes.size())));
  EXPECT_EQ(image.size(), QSize(640, 300));
  ASSERT_TRUE(verification.reply);
  ASSERT_TRUE(image.loadFromData(verification.reply->bytes.data(), int(verification.reply->bytes.size())));
  EXPECT_EQ(image.size(), QSize(150, 40));

  for (const char* path : {"..%2Fsession.json", "attachment/..%2F..%2Fsession.json", "%2Fetc%2Fpasswd",
                           "attachment/recommend/none.jpg", "kavlo"}) {
    Outcome o;
    http.send(get(path), o.callbacks());
    ASSERT_TRUE(waitUntil([&] { return o.done(); })) << path;
    ASSERT_TRUE(o.error) << path;
    EXPECT_EQ(o.error->kind, HttpErrorKind::Io) << path;
    EXPECT_EQ(o.error->status, 404) << path;
  }
}

TEST_F(QtHttpClientTest, FollowsRedirectsOnlyWithinTheScheme) {
  Outcome same, https, ftp;
  http.send(get("__redirect?to=" + server->baseUrl() + "attachment/recommend/kcard.jpg"), same.callbacks());
  http.send(get("__redirect?to=https://127.0.0.1:" + std::to_string(server->port()) + "/"), https.callbacks());
  http.send(get("__redirect?to=ftp://127.0.0.1/kcard.jpg"), ftp.callbacks());
  ASSERT_TRUE(waitUntil([&] { return same.done() && https.done() && ftp.done(); }));
  ASSERT_TRUE(same.reply);
  EXPECT_GT(same.reply->bytes.size(), 1000u);
  for (const Outcome* refused : {&https, &ftp}) {
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->kind, HttpErrorKind::Security) << refused->error->message;
  }
}

TEST_F(QtHttpClientTest, ACancelledRequestReportsNothingEvenWhenItsReplyArrives) {
  ASSERT_TRUE(server->control({{"action", "news/index"}, {"delayMs", 300}}));
  Outcome cancelled, next;
  const auto id = http.send(api(R"({"mod":"news","act":"index"})"), cancelled.callbacks());
  EXPECT_TRUE(http.isPending(id));
  http.cancel(id);
  EXPECT_FALSE(http.isPending(id));
  ASSERT_TRUE(server->control({{"reset", true}}));
  http.send(api(R"({"mod":"news","act":"recommend"})"), next.callbacks());
  ASSERT_TRUE(waitUntil([&] { return next.done(); }));
  waitUntil([] { return false; }, 500);  // time for the cancelled reply to have come
  EXPECT_EQ(cancelled.calls, 0);
  EXPECT_TRUE(next.reply);
}

TEST_F(QtHttpClientTest, TheProbeReportsTheServerUpAndDown) {
  runtime::HttpNetworkProbe probe(http, scheduler, server->baseUrl(), 3000);
  std::vector<bool> reports;
  probe.addStatusListener([&](bool available, std::string_view) { reports.push_back(available); });
  probe.start();
  ASSERT_TRUE(waitUntil([&] { return reports.size() == 1; }));
  ASSERT_TRUE(server->control({{"probe", "down"}}));
  probe.start();
  ASSERT_TRUE(waitUntil([&] { return reports.size() == 2; }));
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));

  runtime::HttpNetworkProbe nowhere(http, scheduler, "http://127.0.0.1:1/", 3000);
  bool heard = false, answer = true;
  nowhere.addStatusListener([&](bool available, std::string_view) {
    heard = true;
    answer = available;
  });
  nowhere.start();
  ASSERT_TRUE(waitUntil([&] { return heard; }));
  EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace platform::qt

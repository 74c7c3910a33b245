/*
 * Sends requests through the Qt HTTP client to a demo server process and checks what comes back:
 * reply, kind of error, or silence after a cancel. One server serves the whole suite, and its
 * state is reset before each test, since tests tell it to delay, drop, redirect or replace
 * replies. A test sends with the callbacks of an Outcome, runs the Qt event loop until that
 * Outcome is done, then reads it. To show that something does not happen, a test lets the loop run
 * on for a fixed time and then counts the calls. Two helpers look inside Qt itself: one gathers
 * its log messages, the other acts at the moment between a reply's failure and its end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QtGlobal>
#include <QtNetwork/QNetworkReply>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// Upper bound for a wait that should succeed; a wait ends as soon as its condition holds, so a
// generous value costs time only when a test fails.
constexpr int kWaitMs = 10000;

std::string demoServerBinary() { return std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/demo-server"; }

// With a condition that is never true this is a plain pause of timeoutMs during which Qt events
// still run. The tests use it that way to give an unwanted callback time to arrive.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
  return testsupport::runQtUntil(done, timeoutMs);
}

// One outcome of a request, whichever callback ran.
struct Outcome {
  std::optional<HttpReply> reply;
  std::optional<HttpError> error;
  // Counts both callbacks together, so a request that ends twice shows as 2 even if one end was a
  // reply and the other an error.
  int calls = 0;
  bool done() const { return calls > 0; }
  // The callbacks hold a pointer to this Outcome, so it must stay in place until the request has
  // ended or can no longer report.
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

// A loopback port that nothing listens on: the system hands out a free one, which is closed again.
int closedLoopbackPort() {
  // The zeroed address asks for port 0, which makes the system choose a free port; getsockname
  // then tells which one. If any step fails the result stays 0.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  // The socket was bound but never listened, so no connection lingers on the port after the close.
  if (fd >= 0) ::close(fd);
  return port;
}

// Collects Qt's own warnings while it lives, so that a test sees Qt complain about a reply.
class QtWarnings {
 public:
  QtWarnings() {
    // Qt takes a plain function pointer as handler, so the lambda cannot capture and finds its
    // object through this static. It is set before the handler goes in, because a message may come
    // at once. Only one QtWarnings may live at a time.
    current_ = this;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
      current_->lines.push_back(message.toStdString());
    });
  }
  ~QtWarnings() {
    // The old handler returns first; with current_ cleared before that, a message in between would
    // go through a null pointer.
    qInstallMessageHandler(previous_);
    current_ = nullptr;
  }
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;

  std::vector<std::string> lines;

 private:
  static inline QtWarnings* current_ = nullptr;
  QtMessageHandler previous_ = nullptr;
};

// Runs `act` once, at the first event Qt delivers to a reply that has failed but not
// ended yet: the turn between Qt's report of a failure and its end of the reply. When
// `act` deletes the reply, the event is held back from it.
class BetweenFailureAndEnd : public QObject {
 public:
  explicit BetweenFailureAndEnd(std::function<void()> act, bool deletesReply = false)
      : act_(std::move(act)), deletesReply_(deletesReply) {
    // A filter on the application object sees events for every object in its thread, which is
    // needed here because the client keeps its replies to itself. The application must exist
    // before this is built.
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~BetweenFailureAndEnd() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool ran = false;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    auto* reply = qobject_cast<QNetworkReply*>(receiver);
    if (!ran && reply && reply->error() != QNetworkReply::NoError && !reply->isFinished()) {
      // Set before the call, so that events delivered while act_ runs cannot start it a second
      // time.
      ran = true;
      act_();
      // Returning true stops the delivery. The receiver no longer exists at this point, and
      // passing the event on would reach freed memory.
      if (deletesReply_) return true;
    }
    return QObject::eventFilter(receiver, event);
  }

 private:
  std::function<void()> act_;
  bool deletesReply_;
};

class QtHttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    logFile = new std::string((std::filesystem::temp_directory_path() / "sorvani-qt-http-test.log").string());
    // A log left by an earlier run goes before the server starts, so it cannot be mistaken for
    // this run's requests.
    std::filesystem::remove(*logFile);
    server = new testing::DemoServerProcess({demoServerBinary(), {}, *logFile});
  }
  static void TearDownTestSuite() {
    // The server goes before its log file is removed, and the path string is freed last because
    // the removal still reads it.
    delete server;
    server = nullptr;
    std::filesystem::remove(*logFile);
    delete logFile;
  }
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    ASSERT_TRUE(server->started()) << server->error();
    // Clears what an earlier test injected, such as a delay or a drop that was never used up.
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
  // The path is appended as given, without escaping, so a test can pass "%2F" and have it reach
  // the client in that form. The base URL already ends in a slash.
  HttpRequest get(const std::string& path, runtime::HttpMethod method = runtime::HttpMethod::Get) const {
    HttpRequest r;
    r.method = method;
    r.url = server->baseUrl() + path;
    r.format = runtime::HttpReplyFormat::Bytes;
    return r;
  }

  // Static, because GoogleTest builds a new fixture object for each test while the server has to
  // outlast them all.
  static inline testing::DemoServerProcess* server = nullptr;
  static inline std::string* logFile = nullptr;
  // Declared before the time source and the client, which are built on it, and therefore destroyed
  // after them.
  runtime::Scheduler scheduler;
  QtTimeSource time{scheduler};
  QtHttpClient http{scheduler};
};

TEST_F(QtHttpClientTest, PostsAJsonBodyAndGetsTheReplyTextThatTheServerLogged) {
  Outcome o;
  http.send(api(R"({"mod":"news","act":"index","page":2,"num":20,"passkey":""})"), o.callbacks());
  ASSERT_TRUE(waitUntil([&] { return o.done(); }));
  // The message is evaluated only when the assertion fails; the request is done by then, so
  // without a reply the error is set.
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
  // The client does not judge content: an HTML page where JSON was expected still comes through
  // the reply callback, and telling them apart is left to the caller.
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
    // Even a request refused for its URL alone must not call back from inside send; the caller
    // would not have the request's id yet.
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

  // The encoded slashes keep "../" from being an ordinary path step that could be folded away
  // before the request leaves. The last two are a missing picture and a folder.
  for (const char* path : {"..%2Fsession.json", "attachment/..%2F..%2Fsession.json", "%2Fetc%2Fpasswd",
                           "attachment/recommend/none.jpg", "kavlo"}) {
    Outcome o;
    http.send(get(path), o.callbacks());
    ASSERT_TRUE(waitUntil([&] { return o.done(); })) << path;
    ASSERT_TRUE(o.error) << path;
    EXPECT_EQ(o.error->kind, HttpErrorKind::Io) << path;
    // The kind is the same as for a broken connection; the status is what shows that the server
    // did answer.
    EXPECT_EQ(o.error->status, 404) << path;
  }
}

TEST_F(QtHttpClientTest, FollowsRedirectsOnlyWithinTheScheme) {
  Outcome same, https, ftp;
  http.send(get("__redirect?to=" + server->baseUrl() + "attachment/recommend/kcard.jpg"), same.callbacks());
  // Same host and port as the server, so the scheme alone is the reason for the refusal.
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

TEST_F(QtHttpClientTest, ARequestStaysOnItsOriginAndAPictureOnItsHost) {
  using runtime::RedirectScope;
  const std::string port = std::to_string(server->port());
  // Nothing answers on this port, which makes the two results distinct: a redirect that was
  // followed ends in an Io error, a refused one in a Security error.
  const std::string otherPort = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/a.jpg";
  const std::string otherHost = "http://localhost:" + port + "/attachment/recommend/kcard.jpg";
  // What the outcome says: "reply", "security" (refused) or "io" (followed to a closed port).
  struct Case {
    const char* what;
    std::string to;
    RedirectScope scope;
    const char* outcome;
  };
  const Case cases[] = {
      {"same origin", server->baseUrl() + "attachment/recommend/kcard.jpg", RedirectScope::SameOrigin, "reply"},
      {"same origin, picture", server->baseUrl() + "attachment/recommend/kcard.jpg", RedirectScope::SameHost, "reply"},
      {"other port", otherPort, RedirectScope::SameOrigin, "security"},
      {"other port, picture", otherPort, RedirectScope::SameHost, "io"},
      {"other host", otherHost, RedirectScope::SameOrigin, "security"},
      {"other host, picture", otherHost, RedirectScope::SameHost, "security"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HttpRequest r = get("__redirect?to=" + c.to);
    r.redirects = c.scope;
    Outcome o;
    http.send(r, o.callbacks());
    ASSERT_TRUE(waitUntil([&] { return o.done(); }));
    // For "other port, picture" the host matches, the client follows, the connection fails and
    // this gives "io"; under SameOrigin the same target gives "security".
    const std::string seen = o.reply ? "reply" : o.error->kind == HttpErrorKind::Security ? "security" : "io";
    EXPECT_EQ(seen, c.outcome) << (o.error ? o.error->message : "");
  }

  // A 307 would post the body, uid and pass key with it, to wherever it names.
  ASSERT_TRUE(server->control(
      {{"redirect", {{"action", "news/index"}, {"to", otherHost}, {"status", 307}}}}));
  Outcome posted;
  http.send(api(R"({"mod":"news","act":"index","uid":"10086","passkey":"secret"})"), posted.callbacks());
  ASSERT_TRUE(waitUntil([&] { return posted.done(); }));
  ASSERT_TRUE(posted.error);
  EXPECT_EQ(posted.error->kind, HttpErrorKind::Security);
  EXPECT_EQ(posted.error->message.find("secret"), std::string::npos);
}

TEST_F(QtHttpClientTest, ACancelledRequestReportsNothingEvenWhenItsReplyArrives) {
  // The delay keeps the reply away until well after the cancel; the 500 ms pause below is longer
  // than these 300 ms, so a late reply would fall inside it.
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

TEST_F(QtHttpClientTest, EachFailedOrCancelledReplyEndsOnce) {
  const int port = closedLoopbackPort();
  // 0 means that no port could be had, and the URLs below would then test nothing.
  ASSERT_NE(port, 0);
  QtWarnings warnings;
  // An address connects directly, while a name is looked up first and may yield several addresses
  // to try, so failures can take different routes through Qt.
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    const std::string base = "http://" + host + ":" + std::to_string(port) + "/";
    Outcome refused, posted, cancelled;
    HttpRequest r = get("");
    r.url = base + "attachment/a.jpg";
    http.send(r, refused.callbacks());
    HttpRequest p = api(R"({"mod":"news","act":"index"})");
    p.url = base + "api/app/index.php";
    http.send(p, posted.callbacks());
    // Cancelled before the event loop has run again, so the connection has had no chance to fail
    // yet.
    http.cancel(http.send(r, cancelled.callbacks()));
    ASSERT_TRUE(waitUntil([&] { return refused.done() && posted.done(); }));
    waitUntil([] { return false; }, 300);  // time for a second end to arrive
    for (const Outcome* o : {&refused, &posted}) {
      EXPECT_EQ(o->calls, 1);
      EXPECT_FALSE(o->reply);
      ASSERT_TRUE(o->error);
      EXPECT_EQ(o->error->kind, HttpErrorKind::Io);
    }
    EXPECT_EQ(cancelled.calls, 0);
  }

  // Ended by us while pending (a redirect to another scheme), by Qt after it (a dropped connection).
  ASSERT_TRUE(server->control({{"action", "news/index"}, {"drop", true}}));
  Outcome redirected, dropped;
  http.send(get("__redirect?to=ftp://127.0.0.1/kcard.jpg"), redirected.callbacks());
  http.send(api(R"({"mod":"news","act":"index"})"), dropped.callbacks());
  ASSERT_TRUE(waitUntil([&] { return redirected.done() && dropped.done(); }));
  waitUntil([] { return false; }, 300);
  for (const Outcome* o : {&redirected, &dropped}) {
    EXPECT_EQ(o->calls, 1);
    EXPECT_TRUE(o->error);
  }
  // The text is part of a warning by Qt about a reply ended more than once. Other messages are let
  // through.
  for (const auto& line : warnings.lines) EXPECT_EQ(line.find("only be called once"), std::string::npos) << line;
}

TEST_F(QtHttpClientTest, ARequestCancelledOrAClientGoneBetweenAFailureAndItsEndEndsOnce) {
  const std::string closed = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/a.jpg";
  QtWarnings warnings;
  {
    Outcome cancelled;
    HttpRequest r = get("");
    r.url = closed;
    const auto id = http.send(r, cancelled.callbacks());
    BetweenFailureAndEnd cancel([&] { http.cancel(id); });
    // Without this check the test could pass although the moment it is about never came.
    ASSERT_TRUE(waitUntil([&] { return cancel.ran; }));
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_FALSE(http.isPending(id));
  }
  {
    Outcome orphan;
    // A client of its own, since the fixture's must outlive the test body. The Outcome is declared
    // first, so it outlives the client that holds its callbacks.
    auto client = std::make_unique<QtHttpClient>(scheduler);
    HttpRequest r = get("");
    r.url = closed;
    client->send(r, orphan.callbacks());
    BetweenFailureAndEnd destroy([&] { client.reset(); }, true);
    ASSERT_TRUE(waitUntil([&] { return destroy.ran; }));
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(orphan.calls, 0);
  }
  for (const auto& line : warnings.lines) EXPECT_EQ(line.find("only be called once"), std::string::npos) << line;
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
  // Comparing the whole list also catches a report too many, not only a wrong one.
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));

  runtime::HttpNetworkProbe nowhere(http, scheduler, "http://127.0.0.1:1/", 3000);
  // answer starts as true, so the final check passes only if the listener really stored false.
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

/*
 * Checks the scripted HTTP client, the network probe built on it, a fake probe that tests answer
 * directly, and the rule for following redirects. Client and probe share one Scheduler, so
 * replies, failures and time-outs fall in order on the same virtual clock and nothing is reported
 * until advanceTo() runs. Each log entry carries its time after an @, which makes one comparison
 * check content, order and delay. The redirect table needs no clock, as it only compares two
 * addresses under a scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/HttpClient.h"
#include "platform/runtime/HttpNetworkProbe.h"
#include "platform/runtime/Scheduler.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeNetworkProbe.h"

namespace platform::testing {
namespace {

using runtime::HttpCallbacks;
using runtime::HttpError;
using runtime::HttpErrorKind;
using runtime::HttpReply;
using runtime::HttpRequest;

// What a request's callbacks heard, and when on the virtual clock.
struct Heard {
  std::vector<std::string> events;
  // The callbacks hold this and the scheduler by reference, so both must outlive each request they
  // are given to. An error with nothing received leaves two spaces in its line, as in "security
  // @0".
  HttpCallbacks callbacks(runtime::Scheduler& s) {
    return {[this, &s](const HttpReply& r) {
              events.push_back("reply " + std::to_string(r.status) + " " + r.text + " @" + std::to_string(int(s.now())));
            },
            [this, &s](const HttpError& e) {
              events.push_back(std::string(e.kind == HttpErrorKind::Io ? "io" : "security") + " " + e.received + " @" +
                               std::to_string(int(s.now())));
            }};
  }
};

// Sets the address, one header and the body; everything else keeps HttpRequest's defaults.
HttpRequest post(std::string url, std::string body = "{}") {
  HttpRequest r;
  r.url = std::move(url);
  r.headers = {{"Content-Type", "application/json"}};
  r.body = std::move(body);
  return r;
}

class FakeHttpClientTest : public ::testing::Test {
 protected:
  // Declared before the client, which is built on it, so it is also destroyed after it.
  runtime::Scheduler scheduler;
  FakeHttpClient http{scheduler};
  Heard heard;
};

TEST_F(FakeHttpClientTest, ScriptedOutcomesArriveOnTheVirtualClockAndNeverInsideSend) {
  // A script applies to an address that contains its text, and it is used up by one request. Here
  // a takes the reply due at 300 and b the error due at 50, so c, sent to the same address as a,
  // finds none.
  http.scriptReply("index.php", R"({"array":[]})", 300);
  http.scriptError("kavlo/", FakeHttpClient::ioError("partial"), 50);
  const auto a = http.send(post("http://club.test/api/app/index.php"), heard.callbacks(scheduler));
  const auto b = http.send(post("http://club.test/kavlo/v.png", ""), heard.callbacks(scheduler));
  const auto c = http.send(post("http://club.test/api/app/index.php"), heard.callbacks(scheduler));  // no script left
  EXPECT_TRUE(heard.events.empty());
  // One millisecond short of a's delay: only b has ended, although it was sent second.
  scheduler.advanceTo(299);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"io partial @50"}));
  EXPECT_TRUE(http.isPending(a));
  scheduler.advanceTo(300);
  EXPECT_EQ(heard.events.back(), R"(reply 200 {"array":[]} @300)");
  EXPECT_FALSE(http.isPending(a));
  EXPECT_FALSE(http.isPending(b));
  // An unscripted request waits until the test answers it by id.
  EXPECT_EQ(http.pendingIds(), std::vector<runtime::HttpRequestId>{c});
  // The delay counts from the present time, so 300 + 10 puts this reply at 310.
  http.reply(c, "late", 10);
  scheduler.advanceTo(310);
  EXPECT_EQ(heard.events.back(), "reply 200 late @310");
  ASSERT_EQ(http.requests().size(), 3u);
  EXPECT_EQ(http.requests()[0].request.body, "{}");
  EXPECT_EQ(http.requests()[0].request.headers.at(0).second, "application/json");
}

TEST_F(FakeHttpClientTest, ACancelledRequestReportsNothingAfterwards) {
  // Empty text matches any address, so a takes this script and b is left waiting for the fail()
  // below.
  http.scriptReply("", "first", 100);
  const auto a = http.send(post("http://club.test/a"), heard.callbacks(scheduler));
  const auto b = http.send(post("http://club.test/b"), heard.callbacks(scheduler));
  http.cancel(a);
  http.fail(b, FakeHttpClient::ioError(), 20);
  // The failure is already queued for 20 ms when b is cancelled. Cancelling must withdraw that
  // outcome too, or it would be heard during the long advance.
  http.cancel(b);
  http.cancel(b);  // twice, and unknown ids, change nothing
  http.cancel(999);
  scheduler.advanceTo(1000);
  EXPECT_TRUE(heard.events.empty());
  EXPECT_TRUE(http.wasCancelled(a));
  EXPECT_TRUE(http.wasCancelled(b));
  EXPECT_FALSE(http.isPending(a));
}

TEST_F(FakeHttpClientTest, StatusesFromFourHundredAreIoErrorsAndOtherSchemesAreRefused) {
  // The 502 comes back as an Io error that keeps the page's body in received. The file address is
  // refused as a security error without any script. Both wait for advanceTo(0), even with no
  // delay.
  http.scriptReply("", "<html>oops</html>", 0, 502);
  http.send(post("http://club.test/api"), heard.callbacks(scheduler));
  http.send(post("file:///etc/passwd"), heard.callbacks(scheduler));
  scheduler.advanceTo(0);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"io <html>oops</html> @0", "security  @0"}));
}

TEST_F(FakeHttpClientTest, ACallbackMaySendAgain) {
  // The callback stores the new id here while the scheduler is still running the first reply. The
  // second request has no script, so it stays pending, which shows that the client took it in
  // during its own callback.
  runtime::HttpRequestId second = 0;
  http.scriptReply("", "one");
  http.send(post("http://club.test/a"), {[&](const HttpReply&) {
                                           second = http.send(post("http://club.test/b"), heard.callbacks(scheduler));
                                         },
                                         nullptr});
  scheduler.advanceTo(0);
  EXPECT_TRUE(http.isPending(second));
}

class HttpNetworkProbeTest : public ::testing::Test {
 protected:
  runtime::Scheduler scheduler;
  FakeHttpClient http{scheduler};
  // The last number is the time-out of a check in milliseconds. The probe comes after the client
  // and the scheduler because it is built on both.
  runtime::HttpNetworkProbe probe{http, scheduler, "http://probe.test/", 1000};
  std::vector<std::string> reports;
  void SetUp() override {
    probe.addStatusListener([this](bool, std::string_view code) {
      reports.push_back(std::string(code) + " @" + std::to_string(int(scheduler.now())));
    });
  }
};

TEST_F(HttpNetworkProbeTest, ReportsEachCheckAnAnswerAFailureOrSilenceUntilTheTimeOut) {
  // Three checks follow: one started at 0 is answered at 30, one started at 100 fails at 110, and
  // one started at 200 gets no answer and times out at 1200. The first two must also drop their
  // own time-outs, or further reports would appear at 1000 and 1100.
  http.scriptReply("probe.test", "", 30);
  probe.start();
  ASSERT_EQ(http.requests().size(), 1u);
  // Head asks for no body; the probe only needs to know whether an answer comes.
  EXPECT_EQ(http.last().request.method, runtime::HttpMethod::Head);
  scheduler.advanceTo(100);
  EXPECT_TRUE(probe.available());

  http.scriptError("probe.test", FakeHttpClient::ioError(), 10);
  probe.start();
  scheduler.advanceTo(200);
  EXPECT_FALSE(probe.available());

  probe.start();  // nobody answers: the time-out decides, and the request is dropped
  scheduler.advanceTo(5000);
  EXPECT_EQ(reports, (std::vector<std::string>{"Service.available @30", "Service.unavailable @110",
                                               "Service.unavailable @1200"}));
  EXPECT_TRUE(http.wasCancelled(http.last().id));
}

TEST_F(HttpNetworkProbeTest, ARestartReplacesTheCheckInFlightAndStopSilencesIt) {
  probe.start();
  const auto first = http.last().id;
  scheduler.advanceTo(500);
  // Starting again cancels the first request and its time-out. The new check is answered at 510,
  // and the advance to 1600 passes both 1000 and 1500, where a time-out left behind would add a
  // report.
  probe.start();
  EXPECT_TRUE(http.wasCancelled(first));
  http.reply(http.last().id, "", 10);
  scheduler.advanceTo(1600);  // the first check's time-out would have fired at 1000
  EXPECT_EQ(reports, (std::vector<std::string>{"Service.available @510"}));

  probe.start();
  // A stopped check reports neither an answer nor a time-out, so the list keeps its single entry.
  probe.stop();
  scheduler.advanceTo(5000);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(probe.running());
}

TEST(FakeNetworkProbe, AnswersTheCheckInFlightOnlyAndListenersMayLeaveWhileHearing) {
  runtime::Scheduler scheduler;
  FakeNetworkProbe probe(scheduler);
  std::vector<bool> heard;
  // Declared ahead of the listener because the lambda removes itself by this id, which is filled
  // in only when addStatusListener() returns.
  runtime::NetworkProbe::ListenerId once = 0;
  once = probe.addStatusListener([&](bool available, std::string_view) {
    heard.push_back(available);
    probe.removeStatusListener(once);
  });
  // Without a check in flight the answer is dropped and does not even count as a report.
  probe.answer(true);  // no check in flight
  EXPECT_FALSE(probe.hasReported());
  probe.start();
  probe.answer(false);
  probe.start();
  probe.answer(true);
  // The listener left during the first report, so the later true never reaches it, though
  // available() has changed. The braces make a list of one false, not a size.
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(probe.available());

  // From here a check answers itself after 40 ms: it is still open at 39 and settled at 40.
  probe.setAutomaticAnswer(false, 40);
  probe.start();
  scheduler.advanceTo(39);
  EXPECT_TRUE(probe.checking());
  scheduler.advanceTo(40);
  EXPECT_FALSE(probe.available());
  EXPECT_EQ(probe.startCount(), 3);
}

}  // namespace
}  // namespace platform::testing

namespace platform::runtime {
namespace {

// A club request stays on its origin; a picture may change port on its own host; the
// probe may go anywhere on its scheme.
TEST(RedirectRule, RequestsStayOnTheirOriginAndPicturesOnTheirHost) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    bool request;
    bool picture;
    // Reads the two members before it, so a row allowed under either narrower scope is allowed for
    // the probe too. Only rows that the probe alone may follow write a third value.
    bool probe = request || picture;
  };
  const Case cases[] = {
      {"same host", "http://club.example:8080/api/app/index.php", "http://club.example:8080/api/v2/index.php", true, true},
      {"same host, other case", "http://Club.Example/a", "http://club.example/b.jpg", true, true},
      {"default port written out", "http://club.example/a", "http://club.example:80/b", true, true},
      {"other host", "http://club.example/a", "http://evil.example/a", false, false, true},
      {"other host as a user of ours", "http://club.example/a", "http://club.example@evil.example/a", false, false, true},
      {"other host behind our name", "http://club.example/a", "http://club.example.evil.example/a", false, false, true},
      {"other loopback address", "http://127.0.0.1:8080/a", "http://127.0.0.2:8080/a", false, false, true},
      {"other port", "http://127.0.0.1:8080/a", "http://127.0.0.1:9090/a", false, true},
      {"other port, implicit", "http://club.example/a", "http://club.example:8080/a", false, true},
      {"to https", "http://club.example/a", "https://club.example/a", false, false},
      {"to http", "https://club.example/a", "http://club.example/a", false, false},
      {"to another scheme", "http://club.example/a", "ftp://club.example/a", false, false},
      {"not an address", "http://club.example/a", "/relative/b.jpg", false, false},
      {"port out of range", "http://club.example/a", "http://club.example:99999/a", false, false},
      {"ipv6 ports", "http://[::1]:8080/a", "http://[::1]:8081/a", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mayRedirect(c.from, c.to, RedirectScope::SameOrigin), c.request) << c.what;
    EXPECT_EQ(mayRedirect(c.from, c.to, RedirectScope::SameHost), c.picture) << c.what;
    EXPECT_EQ(mayRedirect(c.from, c.to, RedirectScope::SameScheme), c.probe) << c.what;
  }
}

}  // namespace
}  // namespace platform::runtime

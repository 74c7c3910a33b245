/*
 * Sends requests through Service over the Qt HTTP client to a real demo server process and checks
 * what the command, the notice and the connection probe make of the outcome. fault tells the
 * server how to spoil the next news/index reply, so it has to be called before the send. Replies
 * arrive later, so a test sends, waits on a condition with waitUntil, and only then checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/net/ServiceFixture.h"
#include "integration/DemoServerSuite.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtTimeSource.h"
#include "support/QtWait.h"

// The server client with the real Qt HTTP client and picture decoder against the demo
// club server on loopback. The run clock follows real time here, since the other end is
// a real process; every wait is bounded.
namespace app::testing {
namespace {

constexpr int kWaitMs = 10000;

// False means the time ran out. Callers assert the result, since the checks after a wait often
// index into what it waited for.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
  return testsupport::runQtUntil(done, timeoutMs);
}

// ServiceFixture takes the place of the plain gtest base, so the server suite's SetUp also runs
// that fixture's own.
class ServiceIntegrationTest : public demosuite::DemoServerSuite<ServiceIntegrationTest, ServiceFixture> {
 protected:
  // The first test reads the requests back through requestLog, so this suite needs a log.
  static void SetUpTestSuite() { startServer({.log = demosuite::tempLog("service-it")}); }
  void SetUp() override {
    DemoServerSuite::SetUp();
    // A failed ASSERT leaves only the function it is in. Without this check the set-up would go on
    // with a server that never started.
    if (HasFatalFailure()) return;
    rt.runtime().settings.server = server->baseUrl();
    rt.runtime().http = &http;
    rt.runtime().images = &codec;
    time.start();
  }
  // Sets a fault of news/index for the next request.
  void fault(nlohmann::json f) {
    // Added here so that callers pass only the fault itself.
    f["action"] = "news/index";
    ASSERT_TRUE(server->control(f));
  }

  platform::qt::QtTimeSource time{rt.scheduler};
  platform::qt::QtHttpClient http{rt.scheduler};
  platform::qt::QtImageCodec codec;
};

TEST_F(ServiceIntegrationTest, AnActionGoesWithModActAndPasskeyButNoUidBeforeLogin) {
  auto command = std::make_shared<RecordingCommand>();
  Service::send("news/index", command, Value::object({{"page", 1}, {"num", 20}}));
  ASSERT_TRUE(waitUntil([&] { return !command->results.empty(); }));
  EXPECT_TRUE(command->results[0].ok);
  EXPECT_GT(command->results[0].data.get("array").length(), 0u);

  std::optional<nlohmann::json> logged;
  // There is no break, so the last matching line wins; lines for other paths are passed over.
  for (const auto& line : server->requestLog())
    if (line.value("path", "") == "/api/app/index.php") logged = line["body"];
  ASSERT_TRUE(logged);
  EXPECT_EQ(logged->value("mod", ""), "news");
  EXPECT_EQ(logged->value("act", ""), "index");
  ASSERT_TRUE(logged->contains("passkey"));
  // Before login the passkey is sent as an empty text, while the uid is left out altogether.
  EXPECT_EQ((*logged)["passkey"], "");
  EXPECT_FALSE(logged->contains("uid"));
  EXPECT_EQ(logged->value("page", 0), 1);
}

TEST_F(ServiceIntegrationTest, WithRequestsOffTheShortTimeOutShowsAndTheLateReplyIsHandled) {
  // The delay must outlast the short time-out, or the reply would come before the notice the test
  // waits for first.
  fault({{"delayMs", 800}});
  BaseMediator::can_request = false;
  auto command = std::make_shared<RecordingCommand>();
  Service::send("news/index", command);
  ASSERT_TRUE(waitUntil([] { return notice() == "请求超时"; }));
  EXPECT_TRUE(command->results.empty());
  EXPECT_FALSE(busy());
  // The time-out does not discard the request: the same command still gets its result, and that
  // reply turns can_request back on.
  ASSERT_TRUE(waitUntil([&] { return !command->results.empty(); }));
  EXPECT_TRUE(command->results[0].ok);
  EXPECT_TRUE(BaseMediator::can_request);
}

TEST_F(ServiceIntegrationTest, AnHtmlPageIsNoJson) {
  fault({{"html", true}});
  auto command = std::make_shared<RecordingCommand>();
  Service::send("news/index", command);
  ASSERT_TRUE(waitUntil([] { return notice().starts_with("转换json数据失败"); }));
  // The notice carries text of the page that could not be parsed.
  EXPECT_NE(notice().find("502 Bad Gateway"), std::string::npos);
  EXPECT_TRUE(command->results.empty());
}

TEST_F(ServiceIntegrationTest, ADroppedConnectionStartsTheReCheck) {
  NetCheckManager& probe = NetCheckManager::getInstance();
  rt.probe.answer(true);
  ASSERT_TRUE(probe.started());

  fault({{"drop", true}});
  std::vector<std::string> events;
  auto command = std::make_shared<RecordingCommand>();
  // Two callbacks for two moments: `endList` runs when the connection drops, `timeOutFun` only
  // once the probe has answered that there is no connection.
  Value data = Value::object(
      {{"endList", Value::function([&](std::span<const Value>) {
          events.push_back("endList");
          return Value();
        })},
       {"timeOutFun", Value::array({Value::function([&](std::span<const Value>) {
          events.push_back("stored values again");
          return Value();
        })})}});
  Service::send("news/index", command, data);
  ASSERT_TRUE(waitUntil([&] { return !events.empty(); }));
  // The whole list is compared, which proves that the stored values are not brought back while the
  // probe is still checking.
  EXPECT_EQ(events, std::vector<std::string>{"endList"});
  EXPECT_TRUE(rt.probe.checking());
  EXPECT_TRUE(command->results.empty());

  rt.probe.answer(false);
  EXPECT_EQ(events.back(), "stored values again");
  EXPECT_FALSE(BaseMediator::can_request);
}

TEST_F(ServiceIntegrationTest, AVerificationPictureArrivesAs150By40) {
  std::optional<platform::display::Bitmap> picture;
  Service::sendVerfication("verify/k7q2.png", [&](const platform::display::Bitmap& b) { picture = b; });
  ASSERT_TRUE(waitUntil([&] { return picture.has_value(); }));
  EXPECT_EQ(picture->width, 150);
  EXPECT_EQ(picture->height, 40);
  // The middle of the picture, half of 150 and half of 40.
  EXPECT_NE(picture->pixel(75, 20) >> 24, 0u);  // drawn, not transparent
  EXPECT_FALSE(busy());
}

}  // namespace
}  // namespace app::testing

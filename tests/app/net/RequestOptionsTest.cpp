#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/net/ServiceFixture.h"

// What a request carries for the device alone (the paged list's endList, the screen's
// re-apply list, the screen's name): it never reaches the wire, and each part reaches
// the reply path the number of times it did before.
namespace app::testing {
namespace {

using platform::testing::FakeHttpClient;

class RequestOptionsTest : public ServiceFixture {
 protected:
  // A function value that notes each call, with its first argument, in `calls`.
  static Value noting(std::vector<std::string>& calls, std::string name) {
    return Value::function([&calls, name](std::span<const Value> args) {
      calls.push_back(name + (args.empty() ? "" : " " + args[0].toString()));
      return Value();
    });
  }
  static Value nothing() {
    return Value::function([](std::span<const Value>) { return Value(); });
  }
  // Starts the probe's start-up check and lets it report the network up, so that a
  // network failure leads to a re-check the test answers.
  NetCheckManager& startedProbe() {
    rt.probe.setAutomaticAnswer(true);
    NetCheckManager& probe = NetCheckManager::getInstance();
    rt.advance(0);
    rt.probe.setAutomaticAnswer(std::nullopt);
    return probe;
  }
};

TEST_F(RequestOptionsTest, TheBodiesOnTheWireAreTheSameTextAsEver) {
  struct Case {
    std::string name;
    std::string action;
    bool verbose;
    bool withSession;
    Value given;
    std::string body;
  };
  // A nested function or undefined value is as much left out as one at the top.
  const Value nested = Value::object({{"lat", 31.25}, {"fn", nothing()}, {"none", Value()}});
  const std::vector<Case> cases = {
      {"a list's page as a screen in a debug run sends it", "news/lists", true, true,
       Value::object({{"page", 1},
                      {"num", 20},
                      {"endList", nothing()},
                      {"catid", 10},
                      {"screen", "NewsArticleListScreen"},
                      {"timeOutFun", Value::array({nothing()})}}),
       R"({"page":1,"num":20,"catid":10,"mod":"news","act":"lists","uid":"42","passkey":"k9"})"},
      {"the same page in a quiet run, which names no screen", "news/lists", false, true,
       Value::object({{"page", 2}, {"num", 20}, {"endList", nothing()}, {"catid", 10},
                      {"timeOutFun", Value::array({nothing()})}}),
       R"({"page":2,"num":20,"catid":10,"mod":"news","act":"lists","uid":"42","passkey":"k9"})"},
      {"a field named screen in a quiet run is the server's", "my/visit", false, true,
       Value::object({{"screen", "garage"}}),
       R"({"screen":"garage","mod":"my","act":"visit","uid":"42","passkey":"k9"})"},
      {"a picture with a quoted title", "album/addpic", true, true,
       Value::object({{"picbit", Value::bytes({'M', 'a', 'n'})},
                      {"timeOutFun", Value::array()},
                      {"title", "标题 \"一\"\n"}}),
       R"({"picbit":"TWFu","title":"标题 \"一\"\n","mod":"album","act":"addpic","uid":"42","passkey":"k9"})"},
      {"the session check with its own pair and the device token", "login/checking", true, false,
       Value::object({{"uid", "5"}, {"passkey", "own"}, {"token", "t-1"}, {"screen", "WelcomeUI"}}),
       R"({"uid":"5","passkey":"own","token":"t-1","mod":"login","act":"checking"})"},
      {"numbers, nulls, arrays and nested objects", "dealer/search", true, true,
       Value::object({{"price", 12.5}, {"count", 3}, {"big", 1e21}, {"flags", Value::array({true, nullptr})},
                      {"where", nested}, {"gone", Value()}}),
       R"({"price":12.5,"count":3,"big":1e+21,"flags":[true,null],"where":{"lat":31.25},"mod":"dealer","act":"search","uid":"42","passkey":"k9"})"},
      {"no object", "news/recommend", true, true, Value(),
       R"({"mod":"news","act":"recommend","uid":"42","passkey":"k9"})"},
  };
  store().setUid("42");
  store().setPassKey("k9");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::verbose = c.verbose;
    Service::send(c.action, std::make_shared<RecordingCommand>(c.withSession), c.given);
    EXPECT_EQ(rt.http.last().request.body, c.body);
    // The repeat after a login sends the object as the first send left it: the same text.
    Service& channel = Service::getInstance(c.action);
    Service::send(c.action, channel.command(), channel.urlVariablesData());
    EXPECT_EQ(rt.http.last().request.body, c.body);
  }
}

TEST_F(RequestOptionsTest, EndListIsCalledOnceForEveryWayARequestEndsWithoutRows) {
  struct Case {
    std::string name;
    std::string reply;       // empty: the request fails on the network
    bool resultThrows;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"rows", R"({"array":[]})", false, {}},
      {"rows the command cannot take", R"({"array":[]})", true, {"endList true"}},
      {"an error reply", R"({"error":{"Msg":"请先登录"}})", false, {"endList true"}},
      {"an error reply the command cannot take", R"({"error":{"Msg":"x"}})", true, {"endList true"}},
      {"a reply that is no JSON", "<html>502</html>", false, {"endList true"}},
      {"a network failure", "", false, {"endList true"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    auto command = std::make_shared<RecordingCommand>();
    if (c.resultThrows) command->onResult = [](bool, const Value&) { throw std::runtime_error("列表数据有误"); };
    Service::send("news/lists", command, Value::object({{"page", 1}, {"endList", noting(calls, "endList")}}));
    if (c.reply.empty())
      rt.http.fail(rt.http.last().id, FakeHttpClient::ioError());
    else
      rt.http.reply(rt.http.last().id, c.reply);
    rt.advance(100);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(RequestOptionsTest, ARequestCancelledByANewerSendIsToldAtOnceUnlessItsListAsksAgain) {
  std::vector<std::string> calls;
  auto command = std::make_shared<RecordingCommand>();
  Service::send("news/lists", command, Value::object({{"page", 1}, {"endList", noting(calls, "first")}}));
  const auto firstId = rt.http.last().id;
  Service::send("news/lists", command, Value::object({{"page", 2}, {"endList", noting(calls, "second")}}));
  ASSERT_TRUE(rt.http.wasCancelled(firstId));
  EXPECT_EQ(calls, std::vector<std::string>{"first true"});

  // The cancelled request's reply never comes; the newer one's failure ends only the newer list.
  rt.http.reply(firstId, R"({"error":{"Msg":"x"}})");
  rt.http.reply(rt.http.last().id, R"({"error":{"Msg":"y"}})");
  rt.advance(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"first true", "second true"}));

  // The same request object sent again while it is open: its list is waiting for that very send.
  calls.clear();
  const Value again = Value::object({{"page", 1}, {"endList", noting(calls, "again")}});
  Service::send("news/lists", command, again);
  Service::send("news/lists", command, again);
  EXPECT_TRUE(calls.empty());
  rt.http.fail(rt.http.last().id, FakeHttpClient::ioError());
  rt.advance(100);
  EXPECT_EQ(calls, std::vector<std::string>{"again true"});

  // Another channel's send cancels nothing here.
  calls.clear();
  Service::send("news/lists", command, Value::object({{"endList", noting(calls, "lists")}}));
  Service::send("news/index", command, Value::object({{"endList", noting(calls, "index")}}));
  EXPECT_TRUE(calls.empty());
}

TEST_F(RequestOptionsTest, AReplyThatSendsAgainOnItsChannelEndsOnlyItsOwnList) {
  std::vector<std::string> calls;
  auto command = std::make_shared<RecordingCommand>();
  bool resent = false;
  command->onResult = [&](bool, const Value&) {
    if (resent) return;
    resent = true;
    Service::send("news/lists", command, Value::object({{"page", 2}, {"endList", noting(calls, "second")}}));
    throw std::runtime_error("列表数据有误");
  };
  Service::send("news/lists", command, Value::object({{"page", 1}, {"endList", noting(calls, "first")}}));
  rt.http.reply(rt.http.last().id, R"({"error":{"Msg":"x"}})");
  rt.advance(0);
  // The error ends the first list; the throw after the resend ends no list a second time.
  EXPECT_EQ(calls, std::vector<std::string>{"first true"});
  ASSERT_TRUE(Service::getInstance("news/lists").isPending());
  rt.http.fail(rt.http.last().id, FakeHttpClient::ioError());
  rt.advance(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"first true", "second true"}));
}

TEST_F(RequestOptionsTest, ANetworkFailureHandsTheProbeTheListItsChannelLastCarried) {
  NetCheckManager& probe = startedProbe();
  ASSERT_TRUE(probe.started());
  std::vector<std::string> calls;
  auto command = std::make_shared<RecordingCommand>();
  Service::send("news/lists", command,
                Value::object({{"timeOutFun", Value::array({noting(calls, "lists a"), noting(calls, "lists b")})}}));
  Service::send("news/index", command, Value::object({{"timeOutFun", Value::array({noting(calls, "index")})}}));
  rt.http.fail(rt.http.requests()[0].id, FakeHttpClient::ioError());
  rt.advance(0);
  ASSERT_TRUE(rt.probe.checking());
  EXPECT_TRUE(calls.empty()) << "the list runs only once the network is found down";
  rt.probe.answer(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"lists a", "lists b"}));

  // A later request without a list of its own (the repeat after a login sends the object
  // the first send took the list out of) still re-applies the screen's values.
  calls.clear();
  Service::send("news/lists", command, Service::getInstance("news/lists").urlVariablesData());
  rt.http.fail(rt.http.last().id, FakeHttpClient::ioError());
  rt.advance(0);
  rt.probe.answer(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"lists a", "lists b"}));

  // A reply, even an error one, leaves the probe alone.
  calls.clear();
  const int checks = rt.probe.startCount();
  rt.http.scriptReply("", R"({"error":{"Msg":"x"}})");
  Service::send("news/index", command, Value::object({{"timeOutFun", Value::array({noting(calls, "index")})}}));
  rt.advance(0);
  EXPECT_EQ(rt.probe.startCount(), checks);
  EXPECT_TRUE(calls.empty());
}

TEST_F(RequestOptionsTest, TheScreenNamesTheRequestInADebugRunOnly) {
  Log::verbose = true;
  Service::send("news/lists", std::make_shared<RecordingCommand>(), Value::object({{"screen", "NewsVideoListScreen"}}));
  EXPECT_TRUE(logged("[NewsVideoListScreen news/lists]"));
  EXPECT_FALSE(Value::parse(rt.http.last().request.body).has("screen"));

  lines.clear();
  Service::send("news/index", std::make_shared<RecordingCommand>(), Value::object());
  EXPECT_TRUE(logged("[RecordingCommand] [request]"));
}

}  // namespace
}  // namespace app::testing

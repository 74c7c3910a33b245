/*
 * Checks how the server client builds a request, handles a reply, an error or silence, and what it
 * keeps afterwards. The body can be read as soon as Service::send returns, while replies,
 * time-outs and delayed records arrive when a test moves the fake clock with rt.advance. An action
 * name picks a channel, which holds its latest command and object so that the request can be
 * repeated after a login. Error hooks, notices, the busy indicator and BaseMediator::can_request
 * are shared by all channels, so a test that loops over cases sets them anew on each pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/IMainUI.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/net/ServiceFixture.h"
#include "platform/controls/ScreenNavigatorItem.h"
#include "platform/display/Sprite.h"

namespace app::testing {
namespace {

using platform::testing::FakeHttpClient;

class ServiceTest : public ServiceFixture {};

// Makes the callback that a paged list puts into its request object, writing its first argument
// down as text, so a call with true gives "endList true". The vector is captured by reference and
// has to outlive the last call.
Value endListRecorder(std::vector<std::string>& events) {
  return Value::function([&events](std::span<const Value> args) {
    events.push_back(std::string("endList ") + (args.empty() ? "" : args[0].toString()));
    return Value();
  });
}

// Sends one request per case and compares the body with the expected one. Nothing is scripted or
// advanced, because the body is complete once send returns.
TEST_F(ServiceTest, BuildsTheBodyOnTheCommandsOwnObject) {
  struct Case {
    std::string name;
    std::string action;
    std::string uid, passKey;    // the session in the data store
    bool withSession;            // false: the session check
    Value given;                 // the command's object
    Value expected;              // the body on the wire
  };
  // The rules behind the cases: mod and act come from an action of exactly two parts; the store's
  // uid replaces the command's when there is one; passkey is written even when empty. A command
  // that sends no session keeps its own pair, so uid 5 stays although the store holds 42.
  const std::vector<Case> cases = {
      {"before login", "news/index", "", "", true, Value::object({{"page", 1}}),
       Value::object({{"page", 1}, {"mod", "news"}, {"act", "index"}, {"passkey", ""}})},
      {"the command's uid kept while the store has none", "news/index", "", "", true, Value::object({{"uid", "7"}}),
       Value::object({{"uid", "7"}, {"mod", "news"}, {"act", "index"}, {"passkey", ""}})},
      {"the session replaces the command's uid", "car/lists", "42", "k9", true, Value::object({{"uid", "7"}}),
       Value::object({{"uid", "42"}, {"mod", "car"}, {"act", "lists"}, {"passkey", "k9"}})},
      {"no object", "news/recommend", "42", "k9", true, Value(),
       Value::object({{"mod", "news"}, {"act", "recommend"}, {"uid", "42"}, {"passkey", "k9"}})},
      {"the session check keeps its own pair", "login/checking", "42", "k9", false,
       Value::object({{"uid", "5"}, {"passkey", "own"}}),
       Value::object({{"uid", "5"}, {"passkey", "own"}, {"mod", "login"}, {"act", "checking"}})},
      {"three parts: no mod or act", "a/b/c", "", "", true, Value::object(), Value::object({{"passkey", ""}})},
      {"one part: no mod or act", "ping", "", "", true, Value::object(), Value::object({{"passkey", ""}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store().setUid(c.uid);
    store().setPassKey(c.passKey);
    auto command = std::make_shared<RecordingCommand>(c.withSession);
    Service::send(c.action, command, c.given);
    const auto& sent = rt.http.last().request;
    EXPECT_EQ(sent.url, "http://club.test/api/app/index.php");
    ASSERT_EQ(sent.headers.size(), 1u);
    EXPECT_EQ(sent.headers[0], (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
    EXPECT_EQ(lastBody().toJson(), c.expected.toJson());
    // The channel keeps the very object the command gave, as sending left it.
    if (c.given.isObject()) {
      // Identity matters as well as content: a repeat after login takes this object from the
      // channel, so the fields added by sending must be on it and not on a copy.
      EXPECT_TRUE(Service::getInstance(c.action).urlVariablesData().strictEquals(c.given));
      EXPECT_EQ(c.given.toJson(), c.expected.toJson());
    }
  }
}

// Four special fields take different ways: picbit is encoded and sent, timeOutFun moves from the
// object to the channel, screen just names the sender in the log line, and endList stays on the
// object but is left out of the body.
TEST_F(ServiceTest, PicturesGoAsBase64AndLocalValuesStayOnTheDevice) {
  std::vector<std::string> events;
  const Value timeOutFun = Value::array({Value::function([](std::span<const Value>) { return Value(); })});
  Value data = Value::object({{"picbit", Value::bytes({'M', 'a', 'n'})},
                              {"timeOutFun", timeOutFun},
                              {"screen", "NewsOfficialScreen"},
                              {"endList", endListRecorder(events)},
                              {"title", "标题"}});
  Service::send("album/addpic", std::make_shared<RecordingCommand>(), data);

  const Value body = lastBody();
  // Base64 turns three bytes into four characters, so M, a, n become TWFu.
  EXPECT_EQ(body.get("picbit").asString(), "TWFu");
  EXPECT_EQ(data.get("picbit").asString(), "TWFu");  // in place
  EXPECT_FALSE(body.has("timeOutFun"));
  EXPECT_FALSE(data.has("timeOutFun"));
  EXPECT_TRUE(Service::getInstance("album/addpic").timeOutFunVector().strictEquals(timeOutFun));
  EXPECT_FALSE(body.has("screen"));
  EXPECT_TRUE(logged("[NewsOfficialScreen album/addpic]"));
  EXPECT_FALSE(body.has("endList"));
  // The callback has to stay on the object, since that is where it is found when the page fails.
  EXPECT_TRUE(data.get("endList").isFunction());
  EXPECT_EQ(body.get("title").asString(), "标题");

  // A later request without a list leaves the channel's list as it was.
  Service::send("album/addpic", std::make_shared<RecordingCommand>(), Value::object());
  EXPECT_TRUE(Service::getInstance("album/addpic").timeOutFunVector().strictEquals(timeOutFun));
}

// The events vector fixes the order of the steps. The command's recorder also notes which notice
// is on show at that moment, which places the first notice before the result.
TEST_F(ServiceTest, AnErrorReplyIsHandledInOrderAndTheLastNoticeStays) {
  std::vector<std::string> events;
  auto& hooks = ResponseErrorManager::getInstance().hooks;
  hooks.rememberAction = [&](const std::string& a) { events.push_back("remember " + a); };
  hooks.showLoginPanel = [&] { events.push_back("login panel"); };
  auto command = std::make_shared<RecordingCommand>();
  command->onResult = [&](bool ok, const Value&) {
    events.push_back(std::string("result ") + (ok ? "true" : "false") + " notice=" + notice());
  };
  // One reply carries everything at once: a sign-in text for the alert, an error with two
  // messages, Msg and msg, and a debug value asking for a login.
  rt.http.scriptReply("", R"({"daysign":"签到成功","error":{"Msg":"请先登录","debug":"needlogin","msg":"登录后可查看"}})");
  Service::send("news/index", command, Value::object({{"endList", endListRecorder(events)}}));
  rt.advance(0);

  // The list is released first, then Msg is shown, then the command hears of the failure. The
  // action is remembered before the login panel opens, so it is already known when the user logs
  // in.
  EXPECT_EQ(events, (std::vector<std::string>{"endList true", "result false notice=请先登录", "remember news/index",
                                              "login panel"}));
  // The lower-case msg is shown after the result and replaces Msg, so it is the text that stays.
  EXPECT_EQ(notice(), "登录后可查看");
  ASSERT_TRUE(Alert::instance());
  EXPECT_EQ(Alert::instance()->text(), "签到成功");
  ASSERT_EQ(command->results.size(), 1u);
  EXPECT_EQ(command->results[0].data.get("error").get("Msg").asString(), "请先登录");
  EXPECT_FALSE(busy());
}

// The debug value alone decides which panel opens; the messages are optional and affect just the
// notice.
TEST_F(ServiceTest, ErrorDebugValuesOpenTheirPanels) {
  std::vector<std::string> events;
  auto& hooks = ResponseErrorManager::getInstance().hooks;
  hooks.showLoginPanel = [&] { events.push_back("login panel"); };
  ResponseErrorManager::ConsigneePanelRequest panel;
  hooks.showConsigneePanel = [&](const ResponseErrorManager::ConsigneePanelRequest& p) {
    panel = p;
    events.push_back("consignee panel");
  };

  rt.http.scriptReply("", R"({"error":{"debug":"needlogin"}})");
  Service::send("my/info", std::make_shared<RecordingCommand>());
  rt.advance(0);
  EXPECT_EQ(events, std::vector<std::string>{"login panel"});
  EXPECT_EQ(notice(), "");  // neither Msg nor msg: nothing to read

  // With the title emptied, the check below can pass only if the hook has stored a request.
  panel.title.clear();
  rt.http.scriptReply("", R"({"error":{"debug":"needconsignee","Msg":"请填写收货地址"}})");
  Service::send("flow/addorder", std::make_shared<RecordingCommand>());
  rt.advance(0);
  EXPECT_EQ(events.back(), "consignee panel");
  EXPECT_EQ(panel.text, "");
  EXPECT_EQ(panel.title, "地址详细");
  EXPECT_EQ(panel.flags, (std::vector<std::string>{"确定修改", "删除地址"}));
  EXPECT_EQ(panel.textAlign, "center");
  EXPECT_EQ(notice(), "请填写收货地址");
}

// The main UI as the server client sees it: a navigator whose active screen can be the garage.
struct FakeMainUI : platform::display::Sprite, IMainUI {
  // Records the call and leaves nav alone, so the active screen changes only when the test itself
  // tells the navigator.
  void showScreen(std::string_view id, const Value& data) override { shown.push_back({std::string(id), data}); }
  void setBottomBarVisible(bool) override {}
  // The pointer is borrowed: nav keeps ownership and lives as long as this object.
  BaseScreenNavigator* navigator() const override { return nav.get(); }
  std::shared_ptr<BaseScreenNavigator> nav = std::make_shared<BaseScreenNavigator>();
  std::vector<std::pair<std::string, Value>> shown;
};

// A failed car/lists has two outcomes, depending on whether the garage is the active screen: open
// it on the add-car tab, or switch the tab in place.
TEST_F(ServiceTest, AFailedCarListLeadsToTheGaragesAddCarTab) {
  auto ui = std::make_shared<FakeMainUI>();
  UIManager::getInstance().setMainUI(ui);
  int tabSelected = 0;
  ResponseErrorManager::getInstance().hooks.selectGarageAddCarTab = [&] { ++tabSelected; };

  // Another screen is active: the garage is shown on its add-car tab.
  rt.http.scriptReply("", R"({"error":{"Msg":"没有车辆"}})");
  Service::send("car/lists", std::make_shared<RecordingCommand>());
  rt.advance(0);
  ASSERT_EQ(ui->shown.size(), 1u);
  EXPECT_EQ(ui->shown[0].first, "MY_CARPORT_SCREEN");
  // The number handed to the screen selects its add-car tab, so the separate tab hook has no work
  // here.
  EXPECT_EQ(ui->shown[0].second.toNumber(), 1);
  EXPECT_EQ(tabSelected, 0);
  // What stays on show is the hint to add a car, not the reply's own Msg.
  EXPECT_EQ(notice(), "请先添加您的爱车");

  // The garage is active: it switches to its add-car tab.
  ui->nav->addScreen("MY_CARPORT_SCREEN",
                     platform::controls::ScreenNavigatorItem::fromInstance(std::make_shared<platform::display::Sprite>()));
  // The garage becomes active in the navigator directly, not through ui->showScreen, so the count
  // of shown screens stays at 1 for the check below.
  ui->nav->showScreenWithData("MY_CARPORT_SCREEN");
  ASSERT_EQ(ui->nav->activeScreenID(), "MY_CARPORT_SCREEN");
  rt.http.scriptReply("", R"({"error":{"msg":"请先登记车辆"}})");
  Service::send("car/lists", std::make_shared<RecordingCommand>());
  rt.advance(0);
  EXPECT_EQ(tabSelected, 1);
  // Still the one entry from the first half: an active garage is not shown a second time.
  EXPECT_EQ(ui->shown.size(), 1u);
  EXPECT_EQ(notice(), "请先登记车辆");  // msg comes last
}

// Handling is spread over time: the command gets its result at once, the run record is filed 10 ms
// later, and the reply's result part is processed 15 ms after handling.
TEST_F(ServiceTest, ASuccessfulReplyGoesToTheResultAndIsFiledLater) {
  auto command = std::make_shared<RecordingCommand>();
  rt.http.scriptReply("", R"({"array":[{"id":1}],"in":100,"out":180,"excl":80,"result":{"notify":"新消息"}})", 30);
  Service::send("news/index", command);
  rt.advance(30);
  ASSERT_EQ(command->results.size(), 1u);
  EXPECT_TRUE(command->results[0].ok);
  EXPECT_EQ(command->results[0].data.get("array").length(), 1u);
  EXPECT_TRUE(MonitorManager::getInstance().monitorList().empty());
  // Stops half a millisecond short of the delay, so a record filed too early would be seen.
  rt.advance(9.5);
  EXPECT_TRUE(MonitorManager::getInstance().monitorList().empty());
  rt.advance(0.5);  // 10 ms after handling
  ASSERT_EQ(MonitorManager::getInstance().monitorList().size(), 1u);
  const auto& record = *MonitorManager::getInstance().monitorList().front();
  EXPECT_EQ(record.action, "news/index");
  // The client's own measure, from sending to the reply scripted 30 ms later. The server's times
  // come from the reply: in is 100 and out is 180, and 80 is both excl and their difference.
  EXPECT_EQ(record.nRuningTime(), 30);
  EXPECT_EQ(record.serverGetDateTime, 100);
  EXPECT_EQ(record.serverResponeDateTime, 180);
  EXPECT_EQ(record.sRuningTime, 80);
  EXPECT_FALSE(logged("[ResponseResultManager] notify"));
  rt.advance(5);  // 15 ms after handling
  EXPECT_TRUE(logged("[ResponseResultManager] notify 新消息"));
}

TEST_F(ServiceTest, ASuccessfulReplyClearsTheRememberedActionOnceTheStaticTablesAreLoaded) {
  struct Case {
    std::string action;
    bool tablesLoaded;
    bool clears;
  };
  // Two conditions must hold together: the static tables are loaded and the action is not
  // login/logging. The login's own success must leave the remembered action alone, since that
  // action is still to be repeated.
  for (const auto& c : std::vector<Case>{{"news/index", false, false},
                                         {"news/index", true, true},
                                         {"login/logging", true, false}}) {
    SCOPED_TRACE(c.action + (c.tablesLoaded ? " with tables" : " without tables"));
    int cleared = 0;
    ResponseErrorManager::getInstance().hooks.clearRememberedAction = [&] { ++cleared; };
    // The store outlives a pass of the loop, so the tables are also taken away explicitly when a
    // case needs them missing.
    store().setKStaticVO(c.tablesLoaded ? std::make_shared<KStaticVO>() : nullptr);
    rt.http.scriptReply("", R"({"ok":1})");
    Service::send(c.action, std::make_shared<RecordingCommand>());
    rt.advance(0);
    EXPECT_EQ(cleared, c.clears ? 1 : 0);
  }
}

TEST_F(ServiceTest, ARepliesThatCannotBeHandledShowWhyAndEndThePagedList) {
  std::vector<std::string> events;
  auto command = std::make_shared<RecordingCommand>();
  rt.http.scriptReply("", "<html>502</html>");
  Service::send("news/index", command, Value::object({{"endList", endListRecorder(events)}}));
  // Twenty milliseconds go past both delays, 10 for the record and 15 for the result part, so
  // finding neither later on means that they were dropped and not just late.
  rt.advance(20);
  // The notice joins a fixed text, saying that the JSON could not be converted, to the reply's own
  // text.
  EXPECT_EQ(notice(), "转换json数据失败<html>502</html>");
  EXPECT_TRUE(command->results.empty());
  EXPECT_EQ(events, std::vector<std::string>{"endList true"});
  EXPECT_TRUE(MonitorManager::getInstance().monitorList().empty());

  // An error raised by the command's result: its message, no record, no result hook.
  events.clear();
  // The exception must not leave the reply handling: its message becomes the notice, and the list
  // is still released.
  command->onResult = [](bool, const Value&) { throw std::runtime_error("列表数据有误"); };
  rt.http.scriptReply("", R"({"array":[],"result":{"notify":"x"}})");
  Service::send("news/index", command, Value::object({{"endList", endListRecorder(events)}}));
  rt.advance(20);
  EXPECT_EQ(notice(), "列表数据有误");
  EXPECT_EQ(events, std::vector<std::string>{"endList true"});
  EXPECT_TRUE(MonitorManager::getInstance().monitorList().empty());
  // This reply did carry a notify text, which would have been logged at 15 ms had the result not
  // thrown.
  EXPECT_FALSE(logged("[ResponseResultManager]"));
  EXPECT_FALSE(busy());
}

// A reply too large for a phone is refused before parsing, even when it is JSON;
// a page that is not JSON gives the notice only its first part.
TEST_F(ServiceTest, AHugeReplyIsRefusedWithANoticeAndAHugePageIsNotCopiedIntoTheNotice) {
  std::vector<std::string> events;
  auto command = std::make_shared<RecordingCommand>();
  // The loop ends on the first size above the bound and leaves a trailing comma; the last item
  // closes the array. The text is thus valid JSON, and its size is the sole ground for refusing
  // it.
  std::string huge = R"({"array":[)";
  while (huge.size() <= ResponseManager::kMaxReplyBytes) huge += R"({"aid":1,"title":"一条很长很长的标题"},)";
  huge += R"({"aid":2}]})";
  rt.http.scriptReply("", huge);
  Service::send("news/index", command, Value::object({{"endList", endListRecorder(events)}}));
  rt.advance(20);
  EXPECT_EQ(notice(), ResponseManager::kTooLargeText);
  EXPECT_TRUE(command->results.empty()) << "the reply reached the command";
  EXPECT_EQ(events, std::vector<std::string>{"endList true"});
  EXPECT_TRUE(MonitorManager::getInstance().monitorList().empty());
  EXPECT_FALSE(busy());

  // At the bound it is still an ordinary reply.
  std::string atBound = R"({"array":[],"pad":")";
  // The two bytes taken off are for the closing quote and brace. With a bound of 100, the 19 bytes
  // already there would get 79 letters and 2 closing bytes, which makes 100.
  atBound += std::string(ResponseManager::kMaxReplyBytes - atBound.size() - 2, 'p') + "\"}";
  ASSERT_EQ(atBound.size(), ResponseManager::kMaxReplyBytes);
  rt.http.scriptReply("", atBound);
  Service::send("news/index", command);
  rt.advance(20);
  ASSERT_EQ(command->results.size(), 1u);
  EXPECT_TRUE(command->results[0].ok);

  // About one megabyte, which has to stay within kMaxReplyBytes; otherwise the too-large notice
  // would come instead of the one about JSON.
  rt.http.scriptReply("", "<html>" + std::string(1 << 20, 'h') + "</html>");
  Service::send("news/index", command);
  rt.advance(20);
  const std::string shown = BottomTip::instance()->label()->text();
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(shown.rfind(ResponseManager::kNotJsonText, 0), 0u) << shown.substr(0, 80);
  // Allows three bytes for each unit and three more. If kMaxUnits were 100, at most 303 bytes
  // could follow the fixed text, however long the page is.
  EXPECT_LE(shown.size(), ResponseManager::kNotJsonText.size() + BottomTip::kMaxUnits * 3 + 3);
}

// A channel has room for one open request. A newer send cancels the older one, whose command hears
// nothing, while its list is released through endList.
TEST_F(ServiceTest, ASecondSendOnAChannelDropsTheFirstSilently) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  auto a = std::make_shared<RecordingCommand>();
  auto b = std::make_shared<RecordingCommand>();
  Service::send("news/index", a, Value::object({{"endList", endListRecorder(first)}}));
  // Taken before the second send, because last() then moves on to the newer request.
  const auto firstId = rt.http.last().id;
  Service::send("news/index", b, Value::object({{"endList", endListRecorder(second)}}));
  EXPECT_TRUE(rt.http.wasCancelled(firstId));
  // The first list would wait for ever: it is told its page failed.
  EXPECT_EQ(first, std::vector<std::string>{"endList true"});
  rt.http.reply(rt.http.last().id, R"({"array":[]})");
  rt.advance(0);
  EXPECT_TRUE(a->results.empty());
  EXPECT_EQ(b->results.size(), 1u);
  // A successful page does not call endList; the callback is for pages that failed.
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(Service::getInstance("news/index").command() == b);

  // The same object sent again (the same list asking anew) is not told anything.
  first.clear();
  Value same = Value::object({{"endList", endListRecorder(first)}});
  // The callback belongs to the object being sent again, so calling it would tell a list that is
  // still waiting for its page that the page failed.
  Service::send("news/lists", a, same);
  Service::send("news/lists", a, same);
  EXPECT_TRUE(first.empty());
}

// The time-out and the busy indicator belong to the request manager as a whole, not to a channel,
// so what happens on one channel affects the others.
TEST_F(ServiceTest, OneTimeOutServesAllChannels) {
  auto a = std::make_shared<RecordingCommand>();
  auto b = std::make_shared<RecordingCommand>();
  Service::send("news/index", a);
  Service::send("news/recommend", b);
  EXPECT_TRUE(busy());
  EXPECT_TRUE(RequestManager::getInstance().timeOutPending());
  rt.http.reply(rt.http.requests()[0].id, R"({"array":[]})");
  rt.advance(0);
  // The first reply hides the indicator and stops the time-out while the other is open.
  EXPECT_FALSE(busy());
  EXPECT_FALSE(RequestManager::getInstance().timeOutPending());
  EXPECT_TRUE(rt.http.isPending(rt.http.requests()[1].id));

  struct Case {
    bool requestsOn;
    double timeOutMs;
  };
  // The length of the time-out depends on BaseMediator::can_request: 20 seconds while requests are
  // on, half a second while they are off.
  for (const auto& c : std::vector<Case>{{true, 20000}, {false, 500}}) {
    SCOPED_TRACE(c.timeOutMs);
    // Empties the notice left by the pass before, which would otherwise spoil the check for no
    // notice one millisecond before the time-out.
    BottomTip::show("");
    BaseMediator::can_request = c.requestsOn;
    Service::send("news/index", a);
    rt.advance(c.timeOutMs - 1);
    EXPECT_TRUE(busy());
    EXPECT_EQ(notice(), "");
    rt.advance(1);
    EXPECT_FALSE(busy());
    EXPECT_EQ(notice(), "请求超时");
    // The request goes on: its late reply is handled and turns requests on.
    const std::size_t before = a->results.size();
    rt.http.reply(rt.http.last().id, R"({"array":[]})");
    rt.advance(0);
    EXPECT_EQ(a->results.size(), before + 1);
    // In the second pass the flag was off when the request went out, so it is the reply that
    // turned it on.
    EXPECT_TRUE(BaseMediator::can_request);
  }
}

// A refused connection fails within milliseconds, long before the offline time-out.
TEST_F(ServiceTest, WithRequestsOffAFastFailureStillEndsInTheTimeOutNoticeAfter500ms) {
  struct Case {
    bool requestsOn;
    double lastMs;  // when the notice is due, or how long is watched for one
    std::string notice;
  };
  // With requests off, the time-out survives the failure and ends in its notice; with requests on,
  // the failure stops it and no notice comes in the whole 20 seconds.
  for (const auto& c : std::vector<Case>{{false, 500, "请求超时"}, {true, 20000, ""}}) {
    SCOPED_TRACE(c.requestsOn);
    BottomTip::show("");
    BaseMediator::can_request = c.requestsOn;
    auto command = std::make_shared<RecordingCommand>();
    Service::send("news/detail", command, Value::object({{"aid", 7}}));
    rt.http.fail(rt.http.last().id, FakeHttpClient::ioError(""), 5);
    rt.advance(5);
    // The failure takes the busy indicator away at once either way.
    EXPECT_FALSE(busy());
    // Five milliseconds have passed, so this stops one short of the end: 5 + 494 is 499 in the
    // first case, and the next step reaches 500.
    rt.advance(c.lastMs - 6);
    EXPECT_EQ(notice(), "");
    rt.advance(1);
    EXPECT_EQ(notice(), c.notice);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(command->results.empty());
  }
}

// A failed connection reaches neither the command nor the notice. It releases the list, starts a
// new network check and files a run record with the text received so far.
TEST_F(ServiceTest, ANetworkFailureFilesTheRecordRechecksAndEndsTheList) {
  rt.probe.answer(true);  // no check in flight yet: nothing happens
  // Lets the manager's first check finish by itself, so that it has started and is idle before the
  // request fails.
  rt.probe.setAutomaticAnswer(true);
  NetCheckManager::getInstance();
  rt.advance(0);
  ASSERT_TRUE(NetCheckManager::existing()->started());
  const int checksBefore = rt.probe.startCount();

  std::vector<std::string> events;
  auto command = std::make_shared<RecordingCommand>();
  // From here on a check stays unanswered, so the count below shows exactly the one check that the
  // failure started.
  rt.probe.setAutomaticAnswer(std::nullopt);
  Service::send("news/index", command, Value::object({{"endList", endListRecorder(events)}}));
  rt.http.fail(rt.http.last().id, FakeHttpClient::ioError("partial"), 40);
  rt.advance(40);
  EXPECT_TRUE(command->results.empty());
  EXPECT_EQ(notice(), "");
  EXPECT_FALSE(busy());
  EXPECT_EQ(events, std::vector<std::string>{"endList true"});
  EXPECT_EQ(rt.probe.startCount(), checksBefore + 1);
  // The record of a failure waits 10 ms too, like that of a success.
  rt.advance(10);
  ASSERT_EQ(MonitorManager::getInstance().monitorList().size(), 1u);
  const auto& record = *MonitorManager::getInstance().monitorList().front();
  EXPECT_EQ(record.responeString(), "partial");
  EXPECT_EQ(record.nRuningTime(), 40);
  // The server's times are read from a handled reply; without one they stay not-a-number rather
  // than 0, which would look like a real time.
  EXPECT_TRUE(std::isnan(record.serverGetDateTime));
}

// For a request with passwords, the channel keeps an object without them, while the sender's
// object is left whole. A repeat would go out incomplete, so it is held back.
TEST_F(ServiceTest, APasswordIsNotKeptOnceSentAndSuchARequestIsNotRepeated) {
  const std::vector<std::string> passwordKeys = {"password", "password2", "oldpassword", "newpassword", "newpassword2"};
  Value data = Value::object({{"mobile", "13800000000"}});
  for (const auto& key : passwordKeys) data.set(key, "pw-" + key);
  auto command = std::make_shared<RecordingCommand>();
  rt.http.scriptReply("", R"({"error":{"debug":"needlogin"}})");
  Service::send("login/editpwd", command, data);
  // Read before the clock moves: the passwords must still be in the body that goes out, although
  // the channel has already dropped them.
  for (const auto& key : passwordKeys) EXPECT_EQ(lastBody().get(key).asString(), "pw-" + key) << key;
  const Service& channel = Service::getInstance("login/editpwd");
  // This flag is what tells such a channel apart from one whose stored object is complete.
  EXPECT_TRUE(channel.sentPassword());
  for (const auto& key : passwordKeys) EXPECT_FALSE(channel.urlVariablesData().has(key)) << key;
  EXPECT_EQ(channel.urlVariablesData().get("mobile").asString(), "13800000000");
  EXPECT_EQ(data.get("password").asString(), "pw-password");  // the sender's object is its own
  rt.advance(0);

  // Refused for a login: after the login nothing goes out again without its passwords.
  GeneralModelLocator::getInstance().action = std::string("login/editpwd");
  // The count is taken after the refused request, so the repeat below must add nothing to it.
  const size_t sent = rt.http.requests().size();
  GeneralModelLocator::getInstance().repeatReqeustAction();
  EXPECT_EQ(rt.http.requests().size(), sent);

  // The next send without a password is kept whole again.
  Service::send("login/editpwd", command, Value::object({{"mobile", "1"}}));
  // The flag describes the latest send, not the channel's history, so this action can be repeated
  // again.
  EXPECT_FALSE(Service::getInstance("login/editpwd").sentPassword());
}

// Goes the whole way of a repeat: a refusal names the action, a new session is stored, and the
// channel supplies the command and the object for the second send.
TEST_F(ServiceTest, TheRememberedActionIsSentAgainWithTheNewSession) {
  std::string remembered;
  ResponseErrorManager::getInstance().hooks.rememberAction = [&](const std::string& a) { remembered = a; };
  const Value timeOutFun = Value::array();
  auto command = std::make_shared<RecordingCommand>();
  Value data = Value::object({{"picbit", Value::bytes({'M', 'a', 'n'})}, {"timeOutFun", timeOutFun}});
  rt.http.scriptReply("", R"({"error":{"debug":"needlogin"}})");
  Service::send("album/addpic", command, data);
  rt.advance(0);
  ASSERT_EQ(remembered, "album/addpic");

  // After the login, the repeat takes the channel's command and object.
  store().setUid("42");
  store().setPassKey("new-key");
  Service& channel = Service::getInstance(remembered);
  rt.http.scriptReply("", R"({"ok":1})");
  // The object still holds the empty passkey written by the first send; sending reads the store
  // again and replaces it.
  Service::send(remembered, channel.command(), channel.urlVariablesData());
  const Value body = lastBody();
  EXPECT_EQ(body.get("mod").asString(), "album");
  EXPECT_EQ(body.get("act").asString(), "addpic");
  EXPECT_EQ(body.get("uid").asString(), "42");
  EXPECT_EQ(body.get("passkey").asString(), "new-key");
  // The picture is already text on the second send. Encoding it again would turn four characters
  // into eight, so just raw bytes may be encoded.
  EXPECT_EQ(body.get("picbit").asString(), "TWFu");
  // The list left the object on the first send, so the repeat brings none and the channel's own
  // must survive.
  EXPECT_TRUE(channel.timeOutFunVector().strictEquals(timeOutFun));
  rt.advance(0);
  // The first entry is the refusal and the second the answer to the repeat; both reach the same
  // command.
  ASSERT_EQ(command->results.size(), 2u);
  EXPECT_TRUE(command->results[1].ok);
}

// Log lines must leave out the passwords and session keys of requests and replies, yet keep the
// server's texts readable.
TEST_F(ServiceTest, DiagnosticsLinesHideSecretsAndShowTheServersTexts) {
  store().setUid("42");
  store().setPassKey("s3cr3t-key");
  rt.http.scriptReply("", R"({"msg":"\u6b22\u8fce","pass\u006bey":"reply-key"})");
  Service::send("login/editpwd", std::make_shared<RecordingCommand>(),
                Value::object({{"oldpassword", "old-pw"}, {"newpassword", "new-pw"}, {"newpassword2", "new-pw"}}));
  rt.advance(0);
  rt.http.scriptReply("", R"({"ok":1})");
  Service::send("login/register", std::make_shared<RecordingCommand>(),
                Value::object({{"username", "li"}, {"password", "reg-pw"}, {"password2", "reg-pw2"}}));
  rt.advance(0);
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  EXPECT_EQ(all.find("s3cr3t-key"), std::string::npos) << all;
  EXPECT_EQ(all.find("old-pw"), std::string::npos) << all;
  EXPECT_EQ(all.find("new-pw"), std::string::npos) << all;
  // This prefix covers both values of the register request, reg-pw and reg-pw2.
  EXPECT_EQ(all.find("reg-pw"), std::string::npos) << all;
  EXPECT_EQ(all.find("reply-key"), std::string::npos) << all;
  EXPECT_TRUE(logged("[RecordingCommand] [request]"));
  EXPECT_TRUE(logged("[response]"));
  EXPECT_TRUE(logged("欢迎"));
  // The wire still carries them.
  EXPECT_EQ(lastBody().get("passkey").asString(), "s3cr3t-key");
}

// The caller gets a 150 by 40 bitmap whatever the size of the picture. A smaller one is not
// stretched: the rest stays transparent.
TEST_F(ServiceTest, AVerificationPictureArrivesAs150By40) {
  struct Case {
    int width, height;
    int opaqueWidth, opaqueHeight;
  };
  for (const auto& c : std::vector<Case>{{200, 50, 150, 40}, {100, 20, 100, 20}}) {
    SCOPED_TRACE(c.width);
    rt.images.setSize(c.width, c.height);
    std::optional<platform::display::Bitmap> got;
    rt.http.scriptBytes("kavlo/", {1, 2, 3});
    Service::sendVerfication("code.png", [&](const platform::display::Bitmap& b) { got = b; });
    EXPECT_EQ(rt.http.last().request.url, "http://club.test/kavlo/code.png");
    EXPECT_EQ(rt.http.last().request.format, platform::runtime::HttpReplyFormat::Bytes);
    EXPECT_TRUE(rt.http.last().request.body.empty());
    // Switched off after sending, so the true below has to come from the arriving picture.
    BaseMediator::can_request = false;
    rt.advance(0);
    EXPECT_TRUE(BaseMediator::can_request);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width, 150);
    EXPECT_EQ(got->height, 40);
    // The last pixel of the picture must be drawn and the first one beyond it must be empty: for
    // 100 by 20 that is (99, 19) against (100, 0) and (0, 20).
    EXPECT_NE(got->pixel(c.opaqueWidth - 1, c.opaqueHeight - 1), 0u);
    if (c.opaqueWidth < 150) {
      EXPECT_EQ(got->pixel(c.opaqueWidth, 0), 0u);
    }
    if (c.opaqueHeight < 40) {
      EXPECT_EQ(got->pixel(0, c.opaqueHeight), 0u);
    }
  }
  // Bytes that do not decode call nothing.
  rt.images.setFailing(true);
  bool called = false;
  rt.http.scriptBytes("kavlo/", {1});
  Service::sendVerfication("code.png", [&](const platform::display::Bitmap&) { called = true; });
  rt.advance(0);
  EXPECT_FALSE(called);
  // The busy indicator still has to go, although the callback is never called.
  EXPECT_FALSE(busy());
}

}  // namespace
}  // namespace app::testing

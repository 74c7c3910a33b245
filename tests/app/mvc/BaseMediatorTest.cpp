/*
 * Exercises the base mediator through a probe whose init each test supplies: adding a ScreenView
 * to the stage makes the mediator and runs that init, which binds setters to a store or only
 * captures the mediator. Changes then go from the store through the bindings into the log, while
 * dispatched events go through the command map to a command that records the data it was given.
 * The cases cover which binding holds a name, when a stored value is handed over, and what happens
 * to bindings when a screen leaves. The probe's init hook and the command's record are static, so
 * they are reset for each test, and the hook has to be set before the screen is added.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MvcFixture.h"
#include "app/core/Data.h"
#include "app/event/GameEvent.h"
#include "app/model/GameData.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/RequestOptions.h"

namespace mvctest {
namespace {

using platform::display::Sprite;

// A feature mediator whose init is written by each test.
struct ProbeMediator : app::BaseMediator {
  // Static because the mediator map creates the probes, so a test has no instance to configure
  // beforehand. It is read at the moment init runs, and a repeated init uses whatever is set by
  // then.
  static inline std::function<void(ProbeMediator&)> onInit;
  int inits = 0;
  void init(platform::display::Event&) override {
    ++inits;
    if (onInit) onInit(*this);
  }
  using BaseMediator::bindSetter;
  using BaseMediator::dispatch;
};

struct NewsEvent : app::GameEvent {
  using GameEvent::GameEvent;
  std::string className() const override { return "NewsEvent"; }
};

struct NewsListCommand : app::IServiceCommand {
  // Holds the event data in dispatch order, one entry for each command run. Static because the
  // command map creates the commands; its length therefore also tells whether a dispatch was
  // suppressed.
  static inline std::vector<Value> dataSeen;
  std::shared_ptr<NewsEvent> event;
  void execute() override { dataSeen.push_back(event->data()); }
  void result(bool, const Value&) override {}
};

class BaseMediatorTest : public MvcFixture {
 protected:
  void SetUp() override {
    MvcFixture::SetUp();
    ProbeMediator::onInit = nullptr;
    NewsListCommand::dataSeen.clear();
    // From here on a ScreenView added to the stage gets a ProbeMediator, and only NEWS_LIST_EVENT
    // has a command. Both mappings need the context that the base SetUp has prepared.
    mediators().map<ScreenView>().toMediator<ProbeMediator>();
    context->commandMap().map<NewsEvent>("NEWS_LIST_EVENT").toCommand<NewsListCommand>();
    store->values["newsVector"] = "stored";
  }
  // The hook goes first: some tests let it capture their locals by reference, and those are
  // already gone here, so an init running during the base teardown would write through dangling
  // references.
  void TearDown() override {
    ProbeMediator::onInit = nullptr;
    MvcFixture::TearDown();
  }
  // The downcast holds only because ProbeMediator is the one mediator mapped to ScreenView here.
  // Returns null for a view that has no mediator, such as one not on the stage.
  std::shared_ptr<ProbeMediator> mediatorOf(const ScreenView& view) {
    auto all = mediators().mediatorsOf(&view);
    return all.empty() ? nullptr : std::static_pointer_cast<ProbeMediator>(all.front());
  }
  // Adds a new screen to the stage; its mediator's init binds "newsVector" to a
  // setter that writes what it gets into `log` under `name`.
  std::shared_ptr<ScreenView> showBinding(const std::string& name, Value data = nullptr) {
    // The name is captured by value, since the setter outlives this call and runs on later store
    // changes.
    ProbeMediator::onInit = [this, name](ProbeMediator& m) {
      m.bindSetter([this, name](const Value& v) { log.push_back(name + "=" + v.toString()); }, store, "newsVector");
    };
    auto screen = std::make_shared<ScreenView>();
    // Set before addChild, because init runs inside it and bindSetter looks at the screen data to
    // decide whether to deliver the stored value at once.
    screen->screenData = std::move(data);
    stage()->addChild(screen);
    // Without the hook, a screen added later, or this one if its init repeats, binds nothing by
    // accident.
    ProbeMediator::onInit = nullptr;
    return screen;
  }

  std::shared_ptr<Store> store = std::make_shared<Store>();
  std::vector<std::string> log;
};

TEST_F(BaseMediatorTest, OneBindingPerNameAcrossMediatorsAndTheDisplacedClear) {
  auto a = showBinding("a");
  auto b = showBinding("b");
  // The log has not been cleared since the two binds, so the exact match below also shows that
  // neither bind delivered "stored" by itself.
  store->setValue("newsVector", 1);
  EXPECT_EQ(log, (std::vector<std::string>{"b=1"}));  // a's binding was displaced by b's

  // Removing a clears its displaced binding, which drops the name's lookup entry
  // although b's binding lives on; c then displaces nothing.
  stage()->removeChild(a.get());
  EXPECT_EQ(app::BindUtils::getBind("newsVector"), nullptr);
  auto c = showBinding("c");
  log.clear();
  store->setValue("newsVector", 2);
  EXPECT_EQ(log, (std::vector<std::string>{"b=2", "c=2"}));

  // Each ends with its own mediator.
  stage()->removeChild(b.get());
  log.clear();
  store->setValue("newsVector", 3);
  EXPECT_EQ(log, (std::vector<std::string>{"c=3"}));
}

// The last argument of bindSetter is true for the second setter, so it displaces nothing and both
// run, in the order they were bound. With the default, only "second=1" would be logged.
TEST_F(BaseMediatorTest, CanRepeatKeepsTheEarlierBindingOfTheName) {
  ProbeMediator::onInit = [this](ProbeMediator& m) {
    m.bindSetter([this](const Value& v) { log.push_back("first=" + v.toString()); }, store, "newsVector");
    m.bindSetter([this](const Value& v) { log.push_back("second=" + v.toString()); }, store, "newsVector", true);
  };
  stage()->addChild(std::make_shared<ScreenView>());
  store->setValue("newsVector", 1);
  EXPECT_EQ(log, (std::vector<std::string>{"first=1", "second=1"}));
}

TEST_F(BaseMediatorTest, DeliversTheStoredValueAtOnceOnlyOfflineOrWhenReturnedTo) {
  struct Case {
    const char* name;
    bool canRequest;
    Value data;
    // What the bind itself logs, before any change to the store.
    std::vector<std::string> atOnce;
  };
  // The presence of backAndNoRequest counts, not its value: the row with false delivers just like
  // the one with true. When both reasons apply, the value still comes once.
  const std::vector<Case> cases = {
      {"online", true, nullptr, {}},
      {"online, other data", true, Value::object({{"id", 3}}), {}},
      {"offline", false, nullptr, {"s=stored"}},
      {"returned to", true, Value::object({{"backAndNoRequest", true}}), {"s=stored"}},
      {"returned to, key false", true, Value::object({{"backAndNoRequest", false}}), {"s=stored"}},
      {"offline and returned to: once", false, Value::object({{"backAndNoRequest", true}}), {"s=stored"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::BaseMediator::can_request = c.canRequest;
    // Restored for each row, since the setValue further down leaves the previous row's text, such
    // as "new online", in the store.
    store->values["newsVector"] = "stored";
    log.clear();
    auto screen = showBinding("s", c.data);
    EXPECT_EQ(log, c.atOnce);
    log.clear();
    // Whatever happened at bind time, a later change reaches the setter exactly once.
    store->setValue("newsVector", std::string("new ") + c.name);
    EXPECT_EQ(log, (std::vector<std::string>{std::string("s=new ") + c.name}));
    stage()->removeChild(screen.get());
  }
}

// A value with a recorded answer is held back at bind time, because the screen has not yet said
// what it wants. The dispatch then delivers it if screen and request match. A value with no record
// is delivered at the bind, so the dispatch adds nothing.
TEST_F(BaseMediatorTest, OfflineAStoredAnswerGoesBackOnlyToItsScreenForTheSameRequest) {
  using app::RequestOptions;
  // Marks request fields with the screen and event type that asked, the form in which noteAnswer
  // gets the request a value answered.
  auto asked = [](const char* screen, Value fields) {
    fields.set(RequestOptions::kAskedByKey,
               Value(std::make_shared<RequestOptions::AskedBy>(screen, "NEWS_LIST_EVENT")));
    return fields;
  };
  struct Case {
    const char* name;
    const char* storedBy;  // null: no command recorded what the value answers
    Value stored;          // the request the stored value answered
    Value asking;          // what the screen asks offline
    std::vector<std::string> atBind, atDispatch;
  };
  const std::vector<std::string> given{"s=stored"}, none;
  // Matching compares the fields the screen asks with: 3101 equals "3101", but page 2 does not
  // answer page 1, nor catid 1 catid 2. The mod, act, uid and passkey added when sending do not
  // spoil a match.
  const std::vector<Case> cases = {
      {"same screen, same aid", "ScreenView", Value::object({{"aid", 3101}}), Value::object({{"aid", 3101}}), none, given},
      {"the aid as a text", "ScreenView", Value::object({{"aid", "3101"}}), Value::object({{"aid", 3101}}), none, given},
      {"another aid", "ScreenView", Value::object({{"aid", 3101}}), Value::object({{"aid", 3102}}), none, none},
      {"another screen, same aid", "OtherScreen", Value::object({{"aid", 3101}}), Value::object({{"aid", 3101}}), none,
       none},
      {"same list, another page", "ScreenView", Value::object({{"page", 2}, {"num", 20}, {"catid", 2}}),
       Value::object({{"page", 1}, {"num", 20}, {"catid", 2}}), none, none},
      {"same list kind, another category", "ScreenView", Value::object({{"page", 1}, {"num", 20}, {"catid", 1}}),
       Value::object({{"page", 1}, {"num", 20}, {"catid", 2}}), none, none},
      {"same page, as sending left it", "ScreenView",
       Value::object({{"page", 1}, {"num", 20}, {"catid", 2}, {"mod", "news"}, {"act", "lists"}, {"uid", "9"},
                      {"passkey", "k"}}),
       Value::object({{"page", 1}, {"num", 20}, {"catid", 2}}), none, given},
      {"no answer recorded: shown at once", nullptr, Value::object(), Value::object({{"aid", 3101}}), given, none},
  };
  app::Data::getInstance().initGameData();
  const auto gameData = app::Data::getInstance().gameData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::BaseMediator::can_request = false;
    // Drops the previous row's record; otherwise the last row, which notes no answer, would still
    // find one for applyintro.
    gameData->answers = Value::object();
    gameData->setApplyintro("stored");
    if (c.storedBy) app::Data::getInstance().noteAnswer("applyintro", asked(c.storedBy, c.stored));

    std::shared_ptr<ProbeMediator> m;
    log.clear();
    ProbeMediator::onInit = [&](ProbeMediator& self) {
      // Kept so that the test can dispatch and re-apply through the mediator after init has
      // returned.
      m = std::static_pointer_cast<ProbeMediator>(self.shared_from_this());
      self.bindSetter([this](const Value& v) { log.push_back("s=" + v.toString()); }, gameData, "applyintro");
    };
    auto screen = std::make_shared<ScreenView>();
    stage()->addChild(screen);
    ProbeMediator::onInit = nullptr;
    EXPECT_EQ(log, c.atBind);
    log.clear();
    // Dispatch adds entries of its own to the event data, so it gets a clone and the table row
    // stays as written.
    m->dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT", c.asking.clone()));
    EXPECT_EQ(log, c.atDispatch);

    // The probe's re-apply after the request failed: a recorded answer only for its own request.
    log.clear();
    // The command ran within the dispatch, so the last entry is this row's request. Its key tells
    // the re-apply function which request failed. For "another aid" the stored 3101 does not fit
    // the failed 3102 and nothing is logged; the unrecorded row logs "s=stored" here although its
    // dispatch logged nothing.
    const Value failed(RequestOptions::answerKey(NewsListCommand::dataSeen.back()));
    m->reapplyFunctions().at(0)({failed});
    EXPECT_EQ(log, c.storedBy ? c.atDispatch : given);
    log.clear();
    m->reapplyFunctions().at(0).call();
    EXPECT_EQ(log, c.storedBy ? none : given) << "without the failed request only unrecorded values";
    stage()->removeChild(screen.get());
  }
  // The flag is static and would otherwise stay offline after this test.
  app::BaseMediator::can_request = true;
}

TEST_F(BaseMediatorTest, DispatchIsSuppressedWhenReturnedToOrUnmappedAndCarriesTheLiveTimeOutFunList) {
  std::shared_ptr<ProbeMediator> m;
  // This init only captures the mediator and binds nothing, which the check for a request without
  // "timeOutFun" relies on. The second screen's init replaces m with its own mediator.
  ProbeMediator::onInit = [&](ProbeMediator& self) { m = std::static_pointer_cast<ProbeMediator>(self.shared_from_this()); };
  auto returned = std::make_shared<ScreenView>();
  returned->screenData = Value::object({{"backAndNoRequest", true}});
  stage()->addChild(returned);
  ASSERT_NE(m, nullptr);
  m->dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT"));
  EXPECT_TRUE(NewsListCommand::dataSeen.empty());
  stage()->removeChild(returned.get());

  auto screen = std::make_shared<ScreenView>();
  stage()->addChild(screen);
  // No command mapped to the type: nothing is sent and nothing is added.
  auto unmapped = std::make_shared<NewsEvent>("NEWS_DETAIL_EVENT");
  m->dispatch(unmapped);
  EXPECT_TRUE(unmapped->data().isNull());

  // Before any binding: sent without "timeOutFun", and without a data object when none is needed.
  m->dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT"));
  ASSERT_EQ(NewsListCommand::dataSeen.size(), 1u);
  EXPECT_TRUE(NewsListCommand::dataSeen[0].isNull());

  // Binding while online logs nothing, so "list=stored" can only appear once the re-apply function
  // is called.
  m->bindSetter([&](const Value& v) { log.push_back("list=" + v.toString()); }, store, "newsVector");
  m->dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT", Value::object({{"page", 1}})));
  ASSERT_EQ(NewsListCommand::dataSeen.size(), 2u);
  const Value sent = NewsListCommand::dataSeen[1];
  EXPECT_EQ(sent.get("page").toNumber(), 1);
  const Value timeOutFun = sent.get("timeOutFun");
  ASSERT_TRUE(timeOutFun.isArray());
  // Same identity means the request carries the mediator's own array, not a copy, which is why
  // setters bound after sending still show up in it.
  EXPECT_EQ(timeOutFun.identity(), m->reapplyFunctions().identity());
  EXPECT_EQ(timeOutFun.length(), 1u);

  // A later binding joins the list already handed out; calling it re-applies the stored values.
  store->values["hotVector"] = "hot";
  m->bindSetter([&](const Value& v) { log.push_back("hot=" + v.toString()); }, store, "hotVector");
  ASSERT_EQ(timeOutFun.length(), 2u);
  log.clear();
  for (const Value& fn : timeOutFun.items()) fn.call();
  EXPECT_EQ(log, (std::vector<std::string>{"list=stored", "hot=hot"}));
}

// With diagnostics on, a data object is created just to carry the screen name, even though the
// first event had none. The second event brings an empty object, so the absence of the key is
// checked on a real object.
TEST_F(BaseMediatorTest, NamesTheScreenOnlyWhileDiagnosticsAreOn) {
  std::shared_ptr<ProbeMediator> m;
  ProbeMediator::onInit = [&](ProbeMediator& self) { m = std::static_pointer_cast<ProbeMediator>(self.shared_from_this()); };
  stage()->addChild(std::make_shared<ScreenView>());
  app::Log::verbose = true;
  m->dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT"));
  app::Log::verbose = false;
  m->dispatch(std::make_shared<NewsEvent>("NEWS_LIST_EVENT", Value::object()));
  ASSERT_EQ(NewsListCommand::dataSeen.size(), 2u);
  EXPECT_EQ(NewsListCommand::dataSeen[0].get("screen").toString(), "ScreenView");
  EXPECT_FALSE(NewsListCommand::dataSeen[1].has("screen"));
}

TEST_F(BaseMediatorTest, InitRepeatsWithTheParentAndLeavingClearsEveryBinding) {
  auto navigator = stage()->addChild(std::make_shared<Sprite>());
  ProbeMediator::onInit = [this](ProbeMediator& m) {
    m.bindSetter([this](const Value& v) { log.push_back("s=" + v.toString()); }, store, "newsVector");
  };
  auto screen = navigator->addChild(std::make_shared<ScreenView>());
  // Holding the mediator here keeps it alive after its screen is removed, so its emptied bindings
  // can still be inspected.
  auto m = mediatorOf(*screen);
  // Only the parent leaves and returns; the screen stays its child and keeps the same mediator,
  // whose init count goes from 1 to 2.
  stage()->removeChild(navigator.get());
  stage()->addChild(navigator);
  ASSERT_EQ(m->inits, 2);
  // The second init displaced the first binding; the re-apply list holds the setter twice.
  store->setValue("newsVector", 1);
  EXPECT_EQ(log, (std::vector<std::string>{"s=1"}));
  // Two entries although one binding is live: displacing a binding does not take its setter off
  // this list, so a re-apply runs the setter twice.
  const Value reapply = m->reapplyFunctions();
  ASSERT_EQ(reapply.length(), 2u);
  log.clear();
  for (const Value& fn : reapply.items()) fn.call();
  EXPECT_EQ(log, (std::vector<std::string>{"s=1", "s=1"}));

  navigator->removeChild(screen.get());
  EXPECT_TRUE(m->bindings().empty());
  // Zero also shows that the displaced first binding left no entry behind under the name.
  EXPECT_EQ(app::BindUtils::registrySize(), 0u);
  log.clear();
  store->setValue("newsVector", 2);
  for (const Value& fn : reapply.items()) fn.call();  // handed-out functions of an ended mediator do nothing
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace mvctest

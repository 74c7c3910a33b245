/*
 * Drives a ScreenNavigator on the fixture's stage and checks which screen it shows, what happens
 * to the one it leaves, the order of its events and who gets the back key. Recording screens
 * append their life cycle steps to one log and the navigator's events go to another, so tests can
 * compare whole sequences. Without a transition a show is finished when showScreen returns. After
 * fade() it is not: the test has to advance the clock before it reads the settled state. The
 * nested fixture reuses this setup and places navigators inside each other's screens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/FadeTransitionManager.h"
#include "platform/controls/Screen.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/VerticalCenteredPopUpContentManager.h"
#include "platform/display/Quad.h"
#include "platform/runtime/KeyboardEvent.h"

namespace platform::controls::test {
namespace {

using Log = std::vector<std::string>;

// A screen that writes its life into a shared log as "<id>:<step>".
class RecordingScreen : public Screen {
 public:
  // The log is borrowed and must outlive the screen's last step. With null the screen notes
  // nothing and only the disposed flag tells its fate.
  explicit RecordingScreen(Log* log = nullptr) : log_(log) {}
  void shown() override { note("shown"); }
  void dispose() override {
    // Set before the base call, so it already reads true for whatever the base dispose triggers.
    disposed = true;
    Screen::dispose();
  }
  bool disposed = false;

 protected:
  void initialize() override { note("initialize"); }
  void draw() override { note("draw"); }
  void removedFromStageHandler() override { note("removed"); }

 private:
  void note(const std::string& step) {
    // The id is read at the time of the step, so an expected "a:initialize" also proves that the
    // id was assigned before initialize ran.
    if (log_) log_->push_back(screenID() + ":" + step);
  }
  Log* log_;
};

class ScreenNavigatorTest : public ControlsFixture {
 protected:
  void SetUp() override {
    stage()->addChild(navigator);
    // All three listeners write to one log, which keeps the order between event types. Each lambda
    // copies only the pointer, so the constants must stay alive and end in a null character.
    for (const char* type : {ScreenNavigator::TRANSITION_START.data(), display::Event::CHANGE.data(),
                             ScreenNavigator::TRANSITION_COMPLETE.data()})
      listening_.push_back(navigator->addEventListener(type, [this, type](display::Event&) { events.push_back(type); }));
  }

  // The item calls the factory when it needs a screen, not here, so log stays empty until the
  // first show.
  ScreenNavigatorItem recordingClass() {
    return ScreenNavigatorItem::retained([this] { return std::make_shared<RecordingScreen>(&log); });
  }
  // Null when nothing is active or when the active screen is of another type, so check it before
  // use wherever that can happen.
  std::shared_ptr<RecordingScreen> active() const {
    return std::dynamic_pointer_cast<RecordingScreen>(navigator->activeScreen());
  }
  // The manager is a temporary that is gone after this statement, yet later shows still fade: the
  // effect lies in what it leaves with the navigator. Call it before the show that should fade.
  void fade(double seconds) { FadeTransitionManager(*navigator, seconds); }
  // Milliseconds, while fade() takes seconds. 1000 covers two 0.1 s fades in a row, as the queue
  // tests need; a longer fade needs a longer advance.
  void finishTransitions() { advance(1000); }

  Log log;
  Log events;
  std::shared_ptr<ScreenNavigator> navigator = std::make_shared<ScreenNavigator>();
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(ScreenNavigatorTest, ShowGivesTheScreenItsIdOwnerAndData) {
  navigator->addScreen("home", recordingClass());
  auto data = runtime::Value::object({{"from", "menu"}});

  auto shown = navigator->showScreen("home", data);

  auto screen = active();
  ASSERT_TRUE(screen);
  EXPECT_EQ(shown, screen);
  EXPECT_EQ(navigator->activeScreenID(), "home");
  EXPECT_EQ(screen->screenID(), "home");
  EXPECT_EQ(screen->owner(), navigator.get());
  EXPECT_TRUE(screen->data().strictEquals(data));
  EXPECT_EQ(screen->parent(), navigator.get());
  // Without a transition the end of the show happens inside it, before "change".
  EXPECT_EQ(events, (Log{"transitionStart", "transitionComplete", "change"}));
}

TEST_F(ScreenNavigatorTest, TheActiveIdChangesNothingAndKeepsItsData) {
  navigator->addScreen("home", recordingClass());
  auto first = runtime::Value::object();
  navigator->showScreen("home", first);
  events.clear();

  // Both data objects are empty, so the strictEquals check below can tell them apart only by
  // identity, not by content.
  auto again = navigator->showScreen("home", runtime::Value::object());

  EXPECT_EQ(again, navigator->activeScreen());
  EXPECT_TRUE(active()->data().strictEquals(first));
  EXPECT_TRUE(events.empty());
}

TEST_F(ScreenNavigatorTest, AnIdNeverRegisteredIsLoggedAndShowsNothing) {
  navigator->addScreen("home", recordingClass());
  navigator->showScreen("home");

  EXPECT_EQ(navigator->showScreen("nowhere"), nullptr);
  EXPECT_TRUE(logged("Screen with id 'nowhere' cannot be shown because it has not been defined."));
  EXPECT_EQ(navigator->activeScreenID(), "home");

  // An empty id also returns null but logs nothing, so the message from "nowhere" must be cleared
  // before that can be seen.
  diagnostics.clear();
  EXPECT_EQ(navigator->showScreen(""), nullptr);
  EXPECT_TRUE(diagnostics.empty());
  EXPECT_EQ(navigator->activeScreenID(), "home");
}

TEST_F(ScreenNavigatorTest, EachShowReplacesTheDataWithNullWhenNoneIsGiven) {
  navigator->addScreen("a", recordingClass());
  navigator->addScreen("b", recordingClass());
  navigator->showScreen("a", runtime::Value::object({{"n", 1}}));
  auto a = active();
  navigator->showScreen("b");

  // The same instance returns with {n: 1} from its first show. Leaving out the data must overwrite
  // that, or the screen would act on an old request.
  navigator->showScreen("a");

  EXPECT_EQ(active(), a);
  EXPECT_TRUE(a->data().isNull());
}

TEST_F(ScreenNavigatorTest, ItemKindsDecideWhetherTheScreenIsKeptOrMadeAgain) {
  // One row per item kind. Each is shown, left for "other" and shown again, and madeAfterTwoShows
  // counts the factory calls over both shows.
  struct Case {
    const char* name;
    std::function<ScreenNavigatorItem(int& made, std::shared_ptr<RecordingScreen>& instance)> item;
    bool sameOnReturn;
    bool disposedOnLeaving;
    int madeAfterTwoShows;
  };
  const Case cases[] = {
      {"class",
       [](int& made, auto&) {
         return ScreenNavigatorItem::retained([&made] {
           ++made;
           return std::make_shared<RecordingScreen>();
         });
       },
       true, false, 1},
      {"factory",
       [](int& made, auto&) {
         return ScreenNavigatorItem::fromFactory([&made] {
           ++made;
           return std::make_shared<RecordingScreen>();
         });
       },
       false, true, 2},
      {"instance",
       [](int&, std::shared_ptr<RecordingScreen>& instance) {
         // Handed out through the parameter so the loop can check that the navigator shows this
         // very object. No factory is involved, so made stays 0.
         instance = std::make_shared<RecordingScreen>();
         return ScreenNavigatorItem::fromInstance(instance);
       },
       true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh navigator for each row keeps ids and kept screens from carrying over to the next
    // kind.
    auto nav = std::make_shared<ScreenNavigator>();
    stage()->addChild(nav);
    int made = 0;
    std::shared_ptr<RecordingScreen> instance;
    nav->addScreen("x", c.item(made, instance));
    nav->addScreen("other", ScreenNavigatorItem::forClass<RecordingScreen>());

    // Holding the first screen keeps its flag readable after the navigator lets go of it. It also
    // keeps its address from being reused, so the comparison with second cannot match by accident.
    auto first = std::dynamic_pointer_cast<RecordingScreen>(nav->showScreen("x"));
    if (instance) {
      EXPECT_EQ(first, instance);
    }
    nav->showScreen("other");
    EXPECT_EQ(first->disposed, c.disposedOnLeaving);
    EXPECT_EQ(first->parent(), nullptr);
    auto second = std::dynamic_pointer_cast<RecordingScreen>(nav->showScreen("x"));

    EXPECT_EQ(first == second, c.sameOnReturn);
    EXPECT_EQ(made, c.madeAfterTwoShows);
    nav->removeFromParent(true);
  }
}

TEST_F(ScreenNavigatorTest, TwoIdsOfOneClassGiveTwoScreens) {
  navigator->addScreen("left", ScreenNavigatorItem::forClass<RecordingScreen>());
  navigator->addScreen("right", ScreenNavigatorItem::forClass<RecordingScreen>());
  auto left = navigator->showScreen("left");
  auto right = navigator->showScreen("right");
  EXPECT_NE(left, right);
  // Kept screens go by id, not by class: the third show finds the left instance again although
  // right has the same type.
  EXPECT_EQ(navigator->showScreen("left"), left);
}

TEST_F(ScreenNavigatorTest, ARequestDuringATransitionIsQueuedWithoutItsData) {
  fade(0.1);
  int madeB = 0;
  navigator->addScreen("a", recordingClass());
  navigator->addScreen("b", ScreenNavigatorItem::retained([&] {
                         ++madeB;
                         return std::make_shared<RecordingScreen>(&log);
                       }));
  navigator->addScreen("c", recordingClass());
  navigator->showScreen("a");
  ASSERT_TRUE(navigator->isTransitionActive());

  // Null means that nothing was shown yet, not that the id is unknown. There is one waiting place,
  // so the request for "c" below replaces "b".
  EXPECT_EQ(navigator->showScreen("b", runtime::Value::object()), nullptr);
  EXPECT_EQ(navigator->showScreen("c", runtime::Value::object()), nullptr);
  EXPECT_EQ(navigator->nextScreenID(), "c");
  EXPECT_EQ(navigator->activeScreenID(), "a");
  finishTransitions();

  EXPECT_EQ(navigator->activeScreenID(), "c");
  EXPECT_TRUE(active()->data().isNull());
  // "b" was replaced while it waited, so its factory never ran: a queued screen is built when its
  // turn comes, not when it is requested.
  EXPECT_EQ(madeB, 0);
  EXPECT_EQ(navigator->numChildren(), 1);
  // "a" was never shown as settled: its transition ended straight into "c"'s.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:shown"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "c:shown"), 1);
}

TEST_F(ScreenNavigatorTest, InitializeRunsOnceAndShownAfterEveryTransition) {
  fade(0.1);
  navigator->addScreen("a", recordingClass());
  navigator->addScreen("b", recordingClass());

  navigator->showScreen("a");
  // The new screen has drawn before its transition starts; shown waits for the end.
  EXPECT_EQ(log, (Log{"a:initialize", "a:draw"}));
  // Half of the 100 ms fade, so the transition is still running and the log must still hold just
  // its two entries.
  advance(50);
  EXPECT_EQ(log.size(), 2u);
  finishTransitions();
  EXPECT_EQ(log, (Log{"a:initialize", "a:draw", "a:shown"}));

  log.clear();
  navigator->showScreen("b");
  finishTransitions();
  navigator->showScreen("a");
  finishTransitions();
  // The leaving screen is removed before the new one is told it is shown. On the way back "a" logs
  // neither initialize nor draw, because the retained item returns the same instance.
  EXPECT_EQ(log, (Log{"b:initialize", "b:draw", "a:removed", "b:shown", "b:removed", "a:shown"}));
}

TEST_F(ScreenNavigatorTest, TheFadeCrossesOverAndLeavesKeptScreensOpaque) {
  fade(0.7);
  navigator->addScreen("a", recordingClass());
  navigator->addScreen("b", recordingClass());
  navigator->showScreen("a");
  finishTransitions();
  auto a = active();

  navigator->showScreen("b");
  auto b = active();
  // Half of the 700 ms fade. Only the open range between 0 and 1 is checked, so the test does not
  // depend on the easing curve. The next 400 ms bring the total to 750, past the end.
  advance(350);
  EXPECT_GT(a->alpha(), 0.0);
  EXPECT_LT(a->alpha(), 1.0);
  EXPECT_GT(b->alpha(), 0.0);
  EXPECT_LT(b->alpha(), 1.0);
  EXPECT_EQ(navigator->numChildren(), 2);
  advance(400);

  EXPECT_FALSE(navigator->isTransitionActive());
  EXPECT_EQ(navigator->numChildren(), 1);
  // "a" faded out but is kept for another show, so its alpha has to be restored or it would come
  // back invisible.
  EXPECT_EQ(a->alpha(), 1.0);
  EXPECT_EQ(b->alpha(), 1.0);
}

// A navigator whose completion step reads the active screen after the base
// step, as the app's navigator does to finish a screen's life cycle.
class CompletingNavigator : public ScreenNavigator {
 public:
  Log completions;

 protected:
  void transitionComplete() override {
    ScreenNavigator::transitionComplete();
    completions.push_back(activeScreenID() + " with " + std::to_string(numChildren()) + " child");
  }
};

TEST_F(ScreenNavigatorTest, AnOverriddenCompletionRunsAfterTheBaseStep) {
  auto nav = std::make_shared<CompletingNavigator>();
  stage()->addChild(nav);
  nav->addScreen("a", recordingClass());
  nav->addScreen("b", recordingClass());
  Log seen;
  // Copies completions at the moment "change" fires, so seen holds only what the override had
  // recorded by then.
  const auto listening = nav->addEventListener(display::Event::CHANGE, [&](display::Event&) { seen = nav->completions; });

  nav->showScreen("a");
  EXPECT_EQ(seen, (Log{"a with 1 child"}));  // before "change", inside the show

  FadeTransitionManager(*nav, 0.1);
  nav->showScreen("b");
  nav->showScreen("a");  // queued
  finishTransitions();
  // b's end starts the queued a first, so that completion already reads a (b fading out
  // beside it); a's own end follows with b gone.
  EXPECT_EQ(nav->completions, (Log{"a with 1 child", "a with 2 child", "a with 1 child"}));
}

TEST_F(ScreenNavigatorTest, ItemEventsLeadToScreensOrFunctionsWhileTheScreenIsActive) {
  int called = 0;
  auto item = recordingClass();
  // A string target names the screen to show, a function is simply called. The calls chain because
  // onEvent gives the item back.
  item.onEvent("next", std::string("b")).onEvent("ping", [&](display::Event&) { ++called; });
  navigator->addScreen("a", item);
  navigator->addScreen("b", recordingClass());
  auto a = navigator->showScreen("a");

  a->dispatchEventWith("ping");
  a->dispatchEventWith("next");

  EXPECT_EQ(called, 1);
  EXPECT_EQ(navigator->activeScreenID(), "b");
  // "next" has already led to "b" without a transition, so "a" is no longer active and its events
  // must not reach the item's handlers.
  a->dispatchEventWith("ping");
  EXPECT_EQ(called, 1);
}

TEST_F(ScreenNavigatorTest, PropertiesAreSetOnEveryShow) {
  int sets = 0;
  auto item = recordingClass();
  // A function given as a property is called with the screen on each show: two shows of "a" give
  // 2, and "b" has no such property.
  item.setProperty("alpha", [&](display::DisplayObject& s) {
    ++sets;
    s.setName("configured");
  });
  navigator->addScreen("a", item);
  navigator->addScreen("b", recordingClass());
  navigator->showScreen("a");
  navigator->showScreen("b");
  auto a = navigator->showScreen("a");
  EXPECT_EQ(sets, 2);
  EXPECT_EQ(a->name(), "configured");
}

TEST_F(ScreenNavigatorTest, ClearScreenWaitsForARunningTransition) {
  navigator->addScreen("a", recordingClass());
  navigator->showScreen("a");
  auto a = active();
  navigator->clearScreen();
  EXPECT_EQ(navigator->activeScreen(), nullptr);
  EXPECT_EQ(navigator->activeScreenID(), "");
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_FALSE(a->disposed);

  fade(0.1);
  navigator->showScreen("a");
  // The fade is still running, so the clear is held back and "a" stays active. The one advance
  // below covers the rest of the show and the clearing after it.
  navigator->clearScreen();
  EXPECT_EQ(navigator->activeScreenID(), "a");
  finishTransitions();
  EXPECT_EQ(navigator->activeScreen(), nullptr);
  EXPECT_EQ(navigator->numChildren(), 0);
}

TEST_F(ScreenNavigatorTest, SizeFollowsTheScreenUnlessSetFromOutside) {
  auto screen = std::make_shared<RecordingScreen>();
  navigator->addScreen("a", ScreenNavigatorItem::fromInstance(screen));
  screen->setSize(300, 200);
  navigator->showScreen("a");
  EXPECT_EQ(navigator->width(), 300);
  EXPECT_EQ(navigator->height(), 200);

  int resizes = 0;
  const auto listening = navigator->addEventListener(display::Event::RESIZE, [&](display::Event&) { ++resizes; });
  // The navigator picks up the screen's new height with the next frame and reports it in a single
  // resize event.
  screen->setHeight(260);
  advanceFrames(1);
  EXPECT_EQ(navigator->height(), 260);
  EXPECT_EQ(resizes, 1);

  // An inner screen sets the height of the navigator it stands in; the navigator reports it at once.
  screen->owner()->setHeight(500);
  EXPECT_EQ(navigator->height(), 500);
  EXPECT_EQ(resizes, 2);
  advanceFrames(1);
  // An outside height turns the direction round: the screen now takes 500 from the navigator. The
  // width was never set from outside, so it still follows the screen's 300.
  EXPECT_EQ(screen->height(), 500);
  EXPECT_EQ(navigator->width(), 300);
}

// outer navigator > screen A > navigator > screen B > navigator > screen C.
class NestedNavigatorsTest : public ScreenNavigatorTest {
 protected:
  void SetUp() override {
    ScreenNavigatorTest::SetUp();
    std::shared_ptr<ScreenNavigator> nav = navigator;
    for (const char* id : {"A", "B", "C"}) {
      auto screen = std::make_shared<RecordingScreen>(&log);
      screen->setBackButtonHandler([this, id] { pressed.push_back(id); });
      nav->addScreen(id, ScreenNavigatorItem::fromInstance(screen));
      nav->showScreen(id);
      screens.push_back(screen);
      // Each inner navigator joins a screen that is already showing, so it is on the stage before
      // its own screen is shown. The one made for "C" is never added, which ends the chain there.
      auto inner = std::make_shared<ScreenNavigator>();
      if (std::string(id) != "C") screen->addChild(inner);
      nav = inner;
    }
  }
  bool pressBack() { return rt.application.keyDown(runtime::KeyboardEvent::BACK); }

  std::vector<std::shared_ptr<RecordingScreen>> screens;
  Log pressed;
};

TEST_F(NestedNavigatorsTest, OnlyTheOutermostScreenHandlesTheBackKey) {
  ASSERT_TRUE(screens[2]->stage());
  EXPECT_TRUE(pressBack());
  EXPECT_EQ(pressed, (Log{"A"}));

  // Without a handler of its own the outer screen leaves the key to the next one in.
  screens[0]->setBackButtonHandler(nullptr);
  pressBack();
  EXPECT_EQ(pressed, (Log{"A", "B"}));
}

TEST_F(NestedNavigatorsTest, AScreenOffTheStageOrLeavingDoesNotAnswer) {
  // With the two outer handlers gone the key would reach "C", so a false result below can only
  // come from the state of "C" itself. "D" has no handler either.
  screens[0]->setBackButtonHandler(nullptr);
  screens[1]->setBackButtonHandler(nullptr);
  auto* innermost = screens[2]->owner();
  innermost->addScreen("D", ScreenNavigatorItem::forClass<RecordingScreen>());
  FadeTransitionManager(*innermost, 0.5);
  innermost->showScreen("D");
  ASSERT_TRUE(innermost->isTransitionActive());

  EXPECT_FALSE(pressBack());  // C is leaving
  finishTransitions();
  EXPECT_EQ(screens[2]->stage(), nullptr);
  EXPECT_FALSE(pressBack());
  EXPECT_TRUE(pressed.empty());
}

TEST_F(NestedNavigatorsTest, AnOpenPopUpTakesTheBackKeyBeforeAnyScreen) {
  VerticalCenteredPopUpContentManager popUps;
  auto content = std::make_shared<display::Quad>(100, 100);
  // Opened from the innermost screen while all three screens have handlers. The first press closes
  // the pop-up and goes no further; only the second reaches "A".
  ASSERT_TRUE(popUps.open(content, screens[2].get()));

  EXPECT_TRUE(pressBack());
  EXPECT_FALSE(popUps.isOpen());
  EXPECT_TRUE(pressed.empty());

  pressBack();
  EXPECT_EQ(pressed, (Log{"A"}));
}

}  // namespace
}  // namespace platform::controls::test

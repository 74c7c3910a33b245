/*
 * Drives a screen navigator through shows by id and checks when its screens are made, which hooks
 * run on them, what data they hold and when they are let go. The fixture puts one navigator on the
 * stage; registerProbes() fills it with registrations, show() asks for an id, and held() reads the
 * screen a registration keeps without showing it. An id has to be registered before it is shown,
 * and the transition is set on the navigator ahead of the first show. The last test leaves the
 * navigator aside and drives a control's data commits through validate().
 */
#include <memory>

#include "ScreenFixture.h"
#include "app/expand/BaseControl.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "platform/controls/FadeTransitionManager.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class Navigator : public ScreenFixture {
 protected:
  // The member's initialiser at the end of the class runs before this body, so add() already gets
  // a made navigator.
  Navigator() { add(navigator); }

  // Registers each id under the probe class, made on its first show.
  void registerProbes(std::initializer_list<const char*> ids) {
    for (const char* id : ids)
      navigator->addScreen(id, std::make_shared<BaseScreenNavigatorItem>(
                                   ScreenManager::getInstance().generateScreen(probeClass(), false)));
  }
  // The cast gives null both when the navigator returns nothing and when the screen is no
  // ProbeScreen, so a null here can mean a refused, unknown or waiting request.
  std::shared_ptr<ProbeScreen> show(const std::string& id, Value data = Value::null()) {
    return std::dynamic_pointer_cast<ProbeScreen>(navigator->showScreenWithData(id, std::move(data)));
  }
  // The result of getScreen() is used unchecked, so the id must be registered. Null means that the
  // registration holds no screen yet.
  std::shared_ptr<ProbeScreen> held(const std::string& id) const {
    return std::dynamic_pointer_cast<ProbeScreen>(navigator->getScreen(id)->heldScreen());
  }

  std::shared_ptr<BaseScreenNavigator> navigator = std::make_shared<BaseScreenNavigator>();
};

TEST_F(Navigator, ShowingTheActiveIdChangesNothingAndAReshowWithoutDataHoldsNull) {
  registerProbes({"A", "B"});
  auto first = Value::object({{"n", 1}});
  auto a = show("A", first);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->screenID(), "A");
  EXPECT_EQ(a->owner(), navigator.get());
  EXPECT_TRUE(a->data().strictEquals(first));

  // The second object is dropped: the screen still holds n = 1 on the next line, and no hook has
  // run a second time.
  EXPECT_EQ(show("A", Value::object({{"n", 2}})), a);
  EXPECT_TRUE(a->data().strictEquals(first));
  EXPECT_EQ(a->count("initComplete"), 1);

  // Another id has to come between, since a show of the active one changes nothing.
  show("B");
  EXPECT_EQ(show("A"), a);  // retained, and its data object replaced by null
  EXPECT_TRUE(a->data().isNull());
}

TEST_F(Navigator, InitRunsOnceAndInitCompleteAfterEveryShowWithoutATransition) {
  registerProbes({"A", "B"});
  auto a = show("A");
  ASSERT_NE(a, nullptr);
  // Without a transition both ran inside the show.
  EXPECT_EQ(a->calls, (std::vector<std::string>{"initSprite", "initialize", "bindData", "requestData", "init",
                                                 "initComplete"}));
  EXPECT_TRUE(a->isAllInit());
  auto b = show("B");
  EXPECT_EQ(a->count("unBindData"), 1);  // it left the stage
  EXPECT_EQ(a->parent(), nullptr);
  // This second show adds one initComplete, making two, while the three set-up hooks counted below
  // stay at one.
  show("A");
  EXPECT_EQ(a->count("init"), 1);
  EXPECT_EQ(a->count("initComplete"), 2);
  EXPECT_EQ(a->count("initialize"), 1);
  EXPECT_EQ(a->count("initSprite"), 1);
  EXPECT_EQ(a->count("clearUI"), 0);  // the navigator takes screens away itself

  EXPECT_TRUE(b->isAllInit());

  // A screen whose init() skips the base one stays uninitialised and is asked again.
  auto lazy = BaseScreen::create<ProbeScreen>();
  // Set before the first show, because that show already calls init().
  lazy->callBaseInit = false;
  navigator->addScreen("L", std::make_shared<BaseScreenNavigatorItem>(lazy));
  show("L");
  // Leaving for A makes the next show of L a real one, so init() is asked a second time.
  show("A");
  show("L");
  EXPECT_FALSE(lazy->isAllInit());
  EXPECT_EQ(lazy->count("init"), 2);
}

TEST_F(Navigator, ARequestDuringATransitionIsShownAfterItWithoutItsData) {
  // The manager is a temporary, gone at the end of this line. What it set on the navigator stays,
  // as the active transition after the first show proves.
  platform::controls::FadeTransitionManager(*navigator, 0.7);
  registerProbes({"A", "B", "C"});
  auto a = show("A", Value::object({{"n", 1}}));
  ASSERT_TRUE(navigator->isTransitionActive());
  EXPECT_EQ(a->count("initComplete"), 0);

  // Null, as nothing can be shown yet. The navigator remembers the id alone, which is why C's data
  // is null later on.
  EXPECT_EQ(show("B", Value::object({{"n", 2}})), nullptr);
  EXPECT_EQ(show("C", Value::object({{"n", 3}})), nullptr);  // replaces B
  // Three ids have been asked for, but just A's screen exists: a waiting request makes nothing.
  EXPECT_EQ(probesMade, 1);

  // Slightly more than the 0.7 s fade, so A's transition ends within this step and the waiting id
  // is shown in it.
  advance(720);
  auto c = held("C");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(navigator->activeScreenID(), "C");
  EXPECT_TRUE(c->data().isNull());
  EXPECT_EQ(navigator->getScreen("B")->heldScreen(), nullptr);  // never made
  // C's own transition runs now: it is completed when that ends, once; A, cut short, never.
  EXPECT_EQ(c->count("initComplete"), 0);
  advance(720);
  EXPECT_EQ(c->count("init"), 1);
  EXPECT_EQ(c->count("initComplete"), 1);
  EXPECT_EQ(a->count("init"), 0);
  EXPECT_EQ(a->count("initComplete"), 0);
  EXPECT_EQ(a->parent(), nullptr);
  // A is off the navigator but still kept by its registration.
  EXPECT_FALSE(a->isDisposed());
}

TEST_F(Navigator, ClassRegistrationsAreMadeOnFirstShowAndKept) {
  auto& screens = ScreenManager::getInstance();
  const auto cls = probeClass();
  // With false, each registration gets a screen of its own from the same class; with true, further
  // down, they share one.
  navigator->addScreen("A", std::make_shared<BaseScreenNavigatorItem>(screens.generateScreen(cls, false)));
  navigator->addScreen("B", std::make_shared<BaseScreenNavigatorItem>(screens.generateScreen(cls, false)));
  EXPECT_EQ(probesMade, 0);
  auto a = show("A");
  // The child is a marker: finding it after the return to A shows that the old screen came back
  // with its content, not a new one.
  a->addChild(std::make_shared<platform::display::Sprite>());
  auto b = show("B");
  EXPECT_NE(a, b);  // one class, two ids: two screens
  EXPECT_EQ(show("A"), a);
  EXPECT_EQ(a->numChildren(), 1);
  EXPECT_FALSE(a->isDisposed());
  EXPECT_EQ(probesMade, 2);

  // Made once for the class, the instance is shared by its registrations.
  auto shared = screens.generateScreen(cls, true);
  // With true the instance is made by this call itself, before a registration or a show asks for
  // it.
  EXPECT_EQ(probesMade, 3);
  navigator->addScreen("C", std::make_shared<BaseScreenNavigatorItem>(shared));
  navigator->addScreen("D", std::make_shared<BaseScreenNavigatorItem>(screens.generateScreen(cls, true)));
  EXPECT_EQ(probesMade, 3);
  EXPECT_EQ(show("C"), show("D"));
}

TEST_F(Navigator, EmptyAndUnknownIdsShowNothing) {
  registerProbes({"A"});
  auto a = show("A");
  EXPECT_EQ(navigator->showScreenWithData(""), nullptr);
  EXPECT_EQ(navigator->showScreenWithData("NOWHERE"), nullptr);
  EXPECT_TRUE(logged("Screen with id 'NOWHERE' cannot be shown because it has not been defined."));
  // Neither failed request has taken A away.
  EXPECT_EQ(navigator->activeScreen(), a);
}

TEST_F(Navigator, FactoryRegistrationsMakeAScreenForEachShowAndDisposeItOnLeaving) {
  registerProbes({"A"});
  int made = 0;
  navigator->addScreen("F", std::make_shared<BaseScreenNavigatorItem>(BaseScreenNavigatorItem::Factory([&] {
                          ++made;
                          return std::static_pointer_cast<platform::display::DisplayObject>(
                              BaseScreen::create<ProbeScreen>());
                        })));
  auto f = show("F");
  show("A");
  EXPECT_TRUE(f->isDisposed());
  // The variable f still holds the old screen, so its address cannot be reused and the two
  // pointers differ just when a new screen was made.
  EXPECT_NE(show("F"), f);
  EXPECT_EQ(made, 2);
}

TEST_F(Navigator, ClearUIRunsOnlyWhenAnInitialisedScreenTakesItselfOffWithoutDisposal) {
  auto fresh = BaseScreen::create<ProbeScreen>();
  auto holder = std::make_shared<platform::display::Sprite>();  // off the stage
  holder->addChild(fresh);
  fresh->removeFromParent();
  EXPECT_EQ(fresh->count("clearUI"), 0);  // never on the stage: not initialised

  // Reaching the stage initialises the screen, so the removal that follows runs clearUI where the
  // one from the holder did not.
  stage()->addChild(fresh);
  fresh->removeFromParent();
  EXPECT_EQ(fresh->count("clearUI"), 1);
  stage()->addChild(fresh);
  fresh->removeFromParent(true);
  // Still the one call from the removal before: a removal with disposal adds none.
  EXPECT_EQ(fresh->count("clearUI"), 1);
  EXPECT_TRUE(fresh->isDisposed());

  // Made straight with make_shared, initSprite runs at its first addition.
  auto direct = std::make_shared<ProbeScreen>();
  EXPECT_TRUE(direct->calls.empty());
  holder->addChild(direct);
  EXPECT_EQ(direct->calls, std::vector<std::string>{"initSprite"});
}

// A control that counts its data commits.
class CommitCounter : public BaseControl {
 public:
  int commits = 0;

 protected:
  // Does not call the base, so a commit has no effect here but the count.
  void commitData() override { ++commits; }
};

TEST_F(Navigator, BaseControlCommitsDataOnlyWhenTheDataFlagIsInvalid) {
  auto control = add(std::make_shared<CommitCounter>());
  control->validate();
  const int first = control->commits;  // the first drawing has every flag invalid
  EXPECT_EQ(first, 1);
  // Each flag is validated by itself, so a commit caused by either of them would raise the count
  // above one.
  for (const char* flag : {platform::controls::Control::INVALIDATION_FLAG_SIZE,
                           platform::controls::Control::INVALIDATION_FLAG_STYLES}) {
    control->invalidate(flag);
    control->validate();
  }
  EXPECT_EQ(control->commits, 1);
  control->invalidate(platform::controls::Control::INVALIDATION_FLAG_DATA);
  control->validate();
  EXPECT_EQ(control->commits, 2);
}

}  // namespace
}  // namespace app::testing

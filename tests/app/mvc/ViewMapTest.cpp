#include <memory>
#include <vector>

#include "MvcFixture.h"

namespace mvctest {
namespace {

using platform::display::Sprite;

// Counts the arrivals of its view on the stage.
struct CountingMediator : app::BaseMediator {
  int inits = 0;
  void init(platform::display::Event&) override { ++inits; }
};

std::shared_ptr<CountingMediator> mediatorOf(platform::mvc::MediatorMap& map, const platform::display::DisplayObject* v) {
  auto all = map.mediatorsOf(v);
  return all.empty() ? nullptr : std::static_pointer_cast<CountingMediator>(all.front());
}

class ViewMapTest : public MvcFixture {
 protected:
  void SetUp() override {
    MvcFixture::SetUp();
    mediators().map<ScreenView>().toMediator<CountingMediator>();
  }
};

TEST_F(ViewMapTest, OnlyTheObjectNamedByTheNotificationGetsOrLosesItsMediator) {
  auto navigator = stage()->addChild(std::make_shared<Sprite>());
  auto screen = navigator->addChild(std::make_shared<ScreenView>());
  auto first = mediatorOf(mediators(), screen.get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->inits, 1);
  EXPECT_EQ(first->viewComponent(), screen);

  // The whole parent leaves and comes back: the screen keeps its mediator, which sees it arrive again.
  stage()->removeChild(navigator.get());
  EXPECT_EQ(mediatorOf(mediators(), screen.get()), first);
  stage()->addChild(navigator);
  EXPECT_EQ(mediatorOf(mediators(), screen.get()), first);
  EXPECT_EQ(first->inits, 2);

  // Removed by itself it loses the mediator; shown again it gets a new one.
  navigator->removeChild(screen.get());
  EXPECT_EQ(mediatorOf(mediators(), screen.get()), nullptr);
  EXPECT_EQ(first->viewComponent(), nullptr);
  navigator->addChild(screen);
  auto second = mediatorOf(mediators(), screen.get());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->inits, 1);
  EXPECT_EQ(first->inits, 2);  // the ended mediator hears nothing more

  // Moving it to another container on the stage is a removal and an addition.
  auto other = stage()->addChild(std::make_shared<Sprite>());
  other->addChild(screen);
  auto third = mediatorOf(mediators(), screen.get());
  EXPECT_NE(third, second);
  EXPECT_EQ(second->viewComponent(), nullptr);
}

TEST_F(ViewMapTest, AViewAddedOffTheStageGetsNoMediatorAlsoWhenItsContainerArrives) {
  auto panel = std::make_shared<Sprite>();
  auto screen = panel->addChild(std::make_shared<ScreenView>());
  stage()->addChild(panel);
  EXPECT_EQ(mediatorOf(mediators(), screen.get()), nullptr);
  // Its own later removal ends nothing; its next own addition on the stage mediates it.
  panel->removeChild(screen.get());
  panel->addChild(screen);
  EXPECT_NE(mediatorOf(mediators(), screen.get()), nullptr);
}

struct LateView : Sprite {};

TEST_F(ViewMapTest, AViewOfferedBeforeItsMappingGetsNoneUntilItIsAddedAgain) {
  auto late = stage()->addChild(std::make_shared<LateView>());
  mediators().map<LateView>().toMediator<CountingMediator>();
  EXPECT_EQ(mediatorOf(mediators(), late.get()), nullptr);
  stage()->removeChild(late.get());
  stage()->addChild(late);
  ASSERT_NE(mediatorOf(mediators(), late.get()), nullptr);
  EXPECT_EQ(mediatorOf(mediators(), late.get())->inits, 1);
}

struct RootView : Sprite {};

TEST_F(ViewMapTest, TheRootGetsItsMediatorWhenTheDisplayAddsIt) {
  mediators().map<RootView>().toMediator<CountingMediator>();
  display->createRoot([] { return std::make_shared<RootView>(); });
  scheduler.advanceTo(1);
  ASSERT_NE(display->root(), nullptr);
  auto mediator = mediatorOf(mediators(), display->root().get());
  ASSERT_NE(mediator, nullptr);
  EXPECT_EQ(mediator->inits, 1);
  EXPECT_TRUE(mediators().mediatorsOf(stage().get()).empty());  // the stage is offered; nothing is mapped to it
}

TEST_F(ViewMapTest, NoViewGetsAMediatorBeforeTheDisplayIsConfigured) {
  platform::mvc::Context bare;
  bare.install<app::MvcsBundle>().install<app::ViewMapExtension>();
  EXPECT_EQ(bare.extension<app::ViewMapExtension>()->viewMap(), nullptr);
  bare.mediatorMap().map<ScreenView>().toMediator<CountingMediator>();
  auto screen = stage()->addChild(std::make_shared<ScreenView>());
  EXPECT_TRUE(bare.mediatorMap().mediatorsOf(screen.get()).empty());
  bare.configure(display);
  EXPECT_NE(bare.extension<app::ViewMapExtension>()->viewMap(), nullptr);
  EXPECT_EQ(bare.extension<app::ViewMapExtension>()->displayFramework(), display);
}

}  // namespace
}  // namespace mvctest

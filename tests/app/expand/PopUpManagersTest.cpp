#include <memory>

#include "app/expand/UiFixture.h"
#include "app/expand/BasePanel.h"
#include "app/expand/TopHeader.h"
#include "app/expand/GamePopUpContentManager.h"
#include "app/expand/MyVerticalCenteredPopUpContentManager.h"
#include "platform/display/Quad.h"

namespace app::testing {
namespace {

namespace display = platform::display;
using platform::runtime::KeyboardEvent;

// A panel that counts its clearing hooks and can close itself as its buttons do.
class CountingPanel : public BasePanel {
 public:
  int clears = 0;
  int secretClears = 0;
  void closeItself() { onBackButton(); }
  void withHeader() { addHeader("标题"); }

 protected:
  void clear() override { ++clears; }
  void clearSecrets() override { ++secretClears; }
};

class PopUps : public UiFixture {
 protected:
  PopUps() { top->setIsTop(true); }

  std::shared_ptr<GamePopUpContentManager> top = std::make_shared<GamePopUpContentManager>();
  std::shared_ptr<CountingPanel> panel = std::make_shared<CountingPanel>();
  // The panel is 620 x 936 at (10, 100): these points lie on the panel and on its overlay only.
  static constexpr display::Point kOnPanel{320, 500};
  static constexpr display::Point kOnOverlay{5, 50};
};

TEST_F(PopUps, HoldsOneContentAtATimeAndRefusesTheSecondWithALine) {
  ASSERT_TRUE(top->toOpen(panel, nullptr));
  auto other = std::make_shared<CountingPanel>();
  EXPECT_FALSE(top->toOpen(other, nullptr));
  EXPECT_FALSE(top->open(other, nullptr));

  EXPECT_TRUE(logged("Pop-up content is already defined."));
  EXPECT_EQ(top->content(), panel);
  EXPECT_EQ(GamePopUpManager::popUps(), std::vector<display::DisplayObject*>{panel.get()});
  EXPECT_EQ(other->parent(), nullptr);
  // Centred in the viewport over an overlay that covers it.
  EXPECT_DOUBLE_EQ(panel->x(), 10);
  EXPECT_DOUBLE_EQ(panel->y(), 100);
  auto* overlay = GamePopUpManager::overlayFor(panel.get());
  ASSERT_NE(overlay, nullptr);
  EXPECT_DOUBLE_EQ(overlay->width(), kWidth);
  EXPECT_DOUBLE_EQ(overlay->height(), kHeight);
  EXPECT_EQ(stage()->getChildIndex(overlay) + 1, stage()->getChildIndex(panel.get()));
}

TEST_F(PopUps, BackKeyAndEscapeCloseThePanelWithoutClearAndGoNoFurther) {
  for (auto code : {KeyboardEvent::BACK, KeyboardEvent::ESCAPE}) {
    SCOPED_TRACE(code);
    int screenHeard = 0;
    auto screenListener = rt.application.addEventListener(KeyboardEvent::KEY_DOWN, [&](display::Event&) { ++screenHeard; });
    int closes = 0;
    auto closeListener = top->addEventListener(display::Event::CLOSE, [&](display::Event&) { ++closes; });
    ASSERT_TRUE(top->toOpen(panel, nullptr));

    EXPECT_TRUE(keyDown(code));
    EXPECT_FALSE(top->hasContent());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(GamePopUpManager::overlayFor(panel.get()), nullptr);
    EXPECT_EQ(stage()->numChildren(), 1);  // Main alone: the overlay went too
    EXPECT_EQ(panel->clears, 0);
    EXPECT_EQ(panel->secretClears, 1);
    panel->secretClears = 0;
    EXPECT_EQ(screenHeard, 0);
    EXPECT_EQ(closes, 1);

    // With nothing open the key reaches the screen again.
    EXPECT_FALSE(keyDown(code));
    EXPECT_EQ(screenHeard, 1);
    screenListener.reset();
    closeListener.reset();
  }
  // Not disposed: the same panel opens again; closing itself runs its clearing hook.
  ASSERT_TRUE(top->toOpen(panel, nullptr));
  panel->closeItself();
  EXPECT_FALSE(top->hasContent());
  EXPECT_EQ(panel->clears, 1);
  EXPECT_EQ(panel->secretClears, 1);
}

TEST_F(PopUps, HeaderCloseButtonClosesThePanelThroughItsOwnPath) {
  panel->withHeader();
  ASSERT_TRUE(top->toOpen(panel, nullptr));
  ASSERT_TRUE(panel->header() && panel->closeButton());
  EXPECT_EQ(panel->header()->title(), "标题");
  EXPECT_DOUBLE_EQ(panel->header()->height(), BasePanel::kHeaderHeight);
  EXPECT_DOUBLE_EQ(panel->header()->width(), panel->actualWidth());
  EXPECT_EQ(panel->closeButton()->parent() != nullptr, true);

  panel->closeButton()->dispatchEventWith(display::Event::TRIGGERED);
  EXPECT_FALSE(top->hasContent());
  EXPECT_EQ(panel->clears, 1);
  EXPECT_EQ(panel->secretClears, 1);
}

TEST_F(PopUps, OverlayTapClosesByWhereTheTouchBegan) {
  struct Case {
    const char* name;
    display::Point begin;
    display::Point end;
    bool closes;
  };
  const Case cases[] = {
      {"on the overlay", kOnOverlay, kOnOverlay, true},
      {"begins on the overlay, ends on the panel", kOnOverlay, kOnPanel, true},
      {"begins on the panel, ends on the overlay", kOnPanel, kOnOverlay, false},
      {"on the panel", kOnPanel, kOnPanel, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!top->hasContent()) {
      ASSERT_TRUE(top->toOpen(panel, nullptr));
    }
    press(c.begin.x, c.begin.y, c.end.x, c.end.y);
    EXPECT_EQ(top->hasContent(), !c.closes);
    EXPECT_EQ(top->touchPointID(), -1);
    EXPECT_EQ(panel->clears, 0);
    EXPECT_EQ(panel->secretClears, c.closes ? 1 : 0);
    panel->secretClears = 0;
  }
}

TEST_F(PopUps, ContentWithoutOverlayOrOfAnotherKindDecidesItself) {
  // Not modal: no overlay, so no tap outside closes it.
  ASSERT_TRUE(top->toOpen(panel, nullptr, false));
  EXPECT_EQ(GamePopUpManager::overlayFor(panel.get()), nullptr);
  tap(kOnOverlay.x, kOnOverlay.y);
  EXPECT_TRUE(top->hasContent());
  top->close();

  // A content that is not a panel hears "close" from an overlay tap but the manager stays open.
  auto quad = std::make_shared<display::Quad>(100, 100);
  int asked = 0;
  const auto listening = quad->addEventListener(display::Event::CLOSE, [&](display::Event&) { ++asked; });
  ASSERT_TRUE(top->toOpen(quad, nullptr));
  tap(kOnOverlay.x, kOnOverlay.y);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(top->hasContent());
  top->close();
  EXPECT_FALSE(GamePopUpManager::isPopUp(quad.get()));
}

TEST_F(PopUps, TopManagerQuietsTheOrdinaryOneWhileOpen) {
  auto ordinary = std::make_shared<GamePopUpContentManager>();
  top->setOrdinaryManager(ordinary);
  auto below = std::make_shared<display::Quad>(50, 50);
  int belowAsked = 0;
  const auto listening = below->addEventListener(display::Event::CLOSE, [&](display::Event&) { ++belowAsked; });
  ASSERT_TRUE(ordinary->toOpen(below, nullptr));
  ASSERT_TRUE(top->toOpen(panel, nullptr));

  // The tap on the panel's overlay closes the panel; the ordinary manager did not follow it.
  tap(kOnOverlay.x, kOnOverlay.y);
  EXPECT_FALSE(top->hasContent());
  EXPECT_EQ(belowAsked, 0);
  // Following again after the top one closed: the next tap on its overlay reaches its content.
  tap(kOnOverlay.x, kOnOverlay.y);
  EXPECT_EQ(belowAsked, 1);
}

class PickerOverPanel : public PopUps {
 protected:
  PickerOverPanel() {
    picker->setMargins(24);
    list->setName("list");
  }
  std::shared_ptr<MyVerticalCenteredPopUpContentManager> picker = std::make_shared<MyVerticalCenteredPopUpContentManager>();
  std::shared_ptr<display::Quad> list = std::make_shared<display::Quad>(300, 400);
};

TEST_F(PickerOverPanel, ATapOutsideTheListClosesOnlyTheList) {
  ASSERT_TRUE(top->toOpen(panel, nullptr));
  ASSERT_TRUE(picker->open(list, nullptr));
  EXPECT_TRUE(GamePopUpManager::isTopLevelPopUp(list.get()));
  EXPECT_DOUBLE_EQ(list->x(), 170);
  EXPECT_DOUBLE_EQ(list->y(), 368);
  EXPECT_FALSE(picker->open(std::make_shared<display::Quad>(10, 10), nullptr));

  // Began outside, ended on the list: stays; the next touch outside still closes it.
  press(kOnPanel.x, 200, 320, 500);
  EXPECT_TRUE(picker->isOpen());
  tap(kOnPanel.x, 200);  // over the panel, but the list's overlay takes it
  EXPECT_FALSE(picker->isOpen());
  EXPECT_TRUE(top->hasContent());
  EXPECT_EQ(GamePopUpManager::popUps(), std::vector<display::DisplayObject*>{panel.get()});
}

TEST_F(PickerOverPanel, TheBackKeyClosesTheListFirst) {
  ASSERT_TRUE(top->toOpen(panel, nullptr));
  ASSERT_TRUE(picker->open(list, nullptr));
  EXPECT_TRUE(keyDown(KeyboardEvent::BACK));
  EXPECT_FALSE(picker->isOpen());
  EXPECT_TRUE(top->hasContent());
  EXPECT_TRUE(keyDown(KeyboardEvent::BACK));
  EXPECT_FALSE(top->hasContent());
}

TEST_F(PopUps, RegistryRefusesStrangersAndFollowsRemovalsAndRootChanges) {
  auto stranger = std::make_shared<display::Quad>(10, 10);
  EXPECT_FALSE(GamePopUpManager::removePopUp(stranger.get()));
  EXPECT_TRUE(logged("Display object is not a pop-up."));

  // Centred pop-ups of the registry itself; the last one is the top level.
  auto a = std::make_shared<display::Quad>(100, 200);
  auto b = std::make_shared<display::Quad>(40, 40);
  GamePopUpManager::addPopUp(a);
  GamePopUpManager::addPopUp(b, false);
  EXPECT_DOUBLE_EQ(a->x(), 270);
  EXPECT_DOUBLE_EQ(a->y(), 468);
  EXPECT_TRUE(GamePopUpManager::isTopLevelPopUp(b.get()));

  // Moved to another root: each overlay directly under its pop-up, nothing closed.
  auto layer = std::make_shared<display::Sprite>();
  stage()->addChild(layer);
  GamePopUpManager::setRoot(layer);
  EXPECT_EQ(layer->numChildren(), 3);
  EXPECT_EQ(layer->getChildAt(0), GamePopUpManager::overlayFor(a.get()));
  EXPECT_EQ(layer->getChildAt(1), a.get());
  EXPECT_EQ(layer->getChildAt(2), b.get());
  EXPECT_EQ(GamePopUpManager::popUps().size(), 2u);

  // Leaving the stage by any road ends a pop-up, its overlay with it.
  a->removeFromParent();
  EXPECT_FALSE(GamePopUpManager::isPopUp(a.get()));
  EXPECT_EQ(layer->numChildren(), 1);
  EXPECT_TRUE(GamePopUpManager::removePopUp(b.get()));
  EXPECT_TRUE(GamePopUpManager::popUps().empty());
}

}  // namespace
}  // namespace app::testing

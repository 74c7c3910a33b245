#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StartFixture.h"
#include "app/core/AppConfig.h"
#include "app/core/AppServices.h"
#include "app/core/GameConfig.h"
#include "app/core/IMainUI.h"
#include "app/core/Main.h"
#include "app/core/MainConfigManager.h"
#include "app/core/ScreenManager.h"
#include "app/core/UIManager.h"
#include "app/event/MvcEvent.h"
#include "app/expand/BaseScreen.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/IBasePopUpContentManager.h"
#include "app/model/GameData.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/display/Quad.h"
#include "platform/runtime/KeyboardEvent.h"

namespace app::testing {
namespace {

namespace display = platform::display;
using platform::runtime::Value;

// Test stand-ins for the main shell's MainUI and WelcomeUI: a navigator with
// the first main screen registered, and a recorded bottom bar.
class StandInMainUI : public display::Sprite, public IMainUI {
 public:
  // NEWS_HOME_SCREEN is the single id registered here, so showing any other id exercises the
  // navigator's handling of an unknown one.
  StandInMainUI() {
    navigator_ = addChild(std::make_shared<BaseScreenNavigator>());
    navigator_->addScreen("NEWS_HOME_SCREEN",
                          std::make_shared<BaseScreenNavigatorItem>(ScreenClass::of<BaseScreen>()));
  }
  // An empty id is passed over, so a main UI that has been asked for no screen keeps "" as its
  // active id, which is what the first-start test expects while the guide is up.
  void showScreen(std::string_view id, const Value& data) override {
    if (!id.empty()) navigator_->showScreenWithData(id, data);
  }
  void setBottomBarVisible(bool flag) override { bottomBar.push_back(flag); }
  BaseScreenNavigator* navigator() const override { return navigator_.get(); }
  // The count goes up on each call, before the base class does its work, so a guide disposed of
  // twice would show as 2 and not pass for one clean disposal.
  void dispose() override {
    ++disposals;
    Sprite::dispose();
  }

  std::vector<bool> bottomBar;
  int disposals = 0;

 private:
  std::shared_ptr<BaseScreenNavigator> navigator_;
};

class StandInWelcomeUI : public display::Sprite {
 public:
  void dispose() override {
    ++disposals;
    Sprite::dispose();
  }
  int disposals = 0;
};

class UIManagerTest : public StartFixture {
 protected:
  void SetUp() override {
    StartFixture::SetUp();
    // Both factories capture this fixture and record what they made. mainUIsMade tells a reused
    // main UI from a second one, which the pointer alone would not show because a new object
    // simply replaces it.
    UIManager::mainUIFactory = [this] {
      ++mainUIsMade;
      lastMainUI = std::make_shared<StandInMainUI>();
      return std::static_pointer_cast<display::DisplayObject>(lastMainUI);
    };
    UIManager::welcomeUIFactory = [this] {
      lastWelcomeUI = std::make_shared<StandInWelcomeUI>();
      return std::static_pointer_cast<display::DisplayObject>(lastWelcomeUI);
    };
  }
  void TearDown() override {
    // Screens listen to the runtime's application, which ends with the run.
    lastMainUI.reset();
    // The order matters: the test's own references go first, then Main, then the singletons, and
    // the base TearDown ends the runtime last. A reference kept longer would leave a screen alive
    // after the application it listens to.
    lastWelcomeUI.reset();
    main.reset();
    AppServices::resetForTests();
    // The factories hold a pointer to this fixture, so they must not stay in the static slots once
    // the fixture is gone.
    UIManager::mainUIFactory = nullptr;
    UIManager::welcomeUIFactory = nullptr;
    StartFixture::TearDown();
  }

  // A started run whose Main has arrived and handed itself to the UI manager.
  Main& startMain(platform::runtime::DeviceInfo device = phone()) {
    // The device must be set up before start(), which would otherwise make a run with the default
    // phone. The root is read after the clock has moved on, when Main has arrived, and the game
    // data is made last so that a test can set a uid at once.
    run(std::move(device));
    auto& manager = start();
    rt->advance(1);
    main = std::dynamic_pointer_cast<Main>(manager.displayFramework()->root());
    Data::getInstance().initGameData();
    return *main;
  }
  // Reads with the same point, uid and module that store() writes with, so the two helpers meet on
  // the same entry as long as those AppConfig values stay unchanged between the calls.
  static Value stored(std::string_view key) {
    return LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, key);
  }
  static void store(std::string_view key, const Value& v) {
    LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, key, v);
  }
  std::string activeId() const { return lastMainUI->navigator()->activeScreenID(); }

  std::shared_ptr<Main> main;
  std::shared_ptr<StandInMainUI> lastMainUI;
  std::shared_ptr<StandInWelcomeUI> lastWelcomeUI;
  int mainUIsMade = 0;
};

TEST_F(UIManagerTest, FirstStartShowsTheGuideWithTheMainUIHiddenAboveIt) {
  auto& root = startMain();
  auto& ui = UIManager::getInstance();
  EXPECT_EQ(ui.main(), &root);  // Main handed itself over on arrival
  ui.start();

  ASSERT_NE(lastWelcomeUI, nullptr);
  ASSERT_NE(lastMainUI, nullptr);
  const auto& layer = root.uiLayer();
  // Children with a higher index are drawn later, so the guide at 0 lies under the main UI at 1.
  // The guide can be seen only because the main UI is invisible.
  EXPECT_EQ(layer->getChildIndex(lastWelcomeUI.get()), 0);
  EXPECT_EQ(layer->getChildIndex(lastMainUI.get()), 1);
  EXPECT_FALSE(lastMainUI->visible());
  EXPECT_EQ(activeId(), "");

  // The guide's last page leaves it for the main UI.
  auto guide = lastWelcomeUI;
  ui.showMainUI();
  EXPECT_EQ(guide->parent(), nullptr);
  EXPECT_EQ(guide->disposals, 1);
  EXPECT_EQ(ui.welcomeUI(), nullptr);
  EXPECT_TRUE(lastMainUI->visible());
  EXPECT_EQ(activeId(), "NEWS_HOME_SCREEN");
  // Still 1 after showMainUI(): the hidden main UI made by start() is the one shown, not a second
  // one.
  EXPECT_EQ(mainUIsMade, 1);
  EXPECT_TRUE(root.maskLayer()->visible());
  EXPECT_DOUBLE_EQ(root.maskLayer()->alpha(), 0.3);
}

TEST_F(UIManagerTest, AStoredFirstInEvenFalseShowsTheMainUIAtOnce) {
  auto& root = startMain();
  // The stored value is false on purpose. It is the presence of "firstIn" that skips the guide, so
  // a check of its truth would wrongly show the guide here.
  store("firstIn", Value(false));
  UIManager::getInstance().start();
  EXPECT_EQ(lastWelcomeUI, nullptr);
  ASSERT_NE(lastMainUI, nullptr);
  EXPECT_EQ(lastMainUI->parent(), root.uiLayer().get());
  EXPECT_TRUE(lastMainUI->visible());
  EXPECT_EQ(activeId(), "NEWS_HOME_SCREEN");
}

TEST_F(UIManagerTest, ShowScreenMakesTheMainUIOnTheSpotAndAnUnknownIdIsHarmless) {
  auto& root = startMain();
  auto& ui = UIManager::getInstance();
  // An empty id must return before the main UI is made, hence the count of 0. The next call has a
  // real id and makes it without start() ever having run.
  ui.showScreen("");
  EXPECT_EQ(mainUIsMade, 0);
  ui.showScreen("NEWS_HOME_SCREEN", Value::object({{"backAndNoRequest", true}}));
  ASSERT_EQ(mainUIsMade, 1);
  EXPECT_EQ(lastMainUI->parent(), root.uiLayer().get());
  EXPECT_EQ(activeId(), "NEWS_HOME_SCREEN");
  auto* screen = dynamic_cast<BaseScreen*>(lastMainUI->navigator()->activeScreen().get());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->data().get("backAndNoRequest").toBoolean());

  // An unknown id leaves the current screen in place and reports itself in a log line that quotes
  // the id, so the search below includes the quotes.
  EXPECT_NO_THROW(ui.showScreen("NO_SUCH_SCREEN"));
  EXPECT_EQ(activeId(), "NEWS_HOME_SCREEN");
  bool logged = false;
  for (const auto& line : lines) logged = logged || line.find("'NO_SUCH_SCREEN'") != std::string::npos;
  EXPECT_TRUE(logged);

  ui.setBottomBarVisible(false);
  EXPECT_EQ(lastMainUI->bottomBar, std::vector<bool>{false});
  EXPECT_EQ(mainUIsMade, 1);
}

TEST_F(UIManagerTest, StoreGameDataWritesTheStoreUnderLoginAndCallsTheEndHandler) {
  startMain();
  Data::getInstance().gameData->setUid(Value("42"));
  int ended = 0;
  UIManager::getInstance().storeGameData([&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(stored("LOGIN").get("uid").toString(), "42");

  // Without an end handler it still writes; deactivate goes through the same hook.
  Data::getInstance().gameData->setUid(Value("43"));
  UIManager::getInstance().storeGameData();
  EXPECT_EQ(stored("LOGIN").get("uid").toString(), "43");
  Data::getInstance().gameData->setUid(Value("44"));
  // No call to storeGameData() is made here: sending the application to the back has to be enough
  // to replace the stored 43 with 44.
  rt->application.deactivate();
  EXPECT_EQ(stored("LOGIN").get("uid").toString(), "44");
}

// The quit question goes out on the "APP_MAIN" channel; its yes exits at once
// as an app off Windows, and saves first anywhere else. Either way the store is
// kept: an app that ends leaves the front first, and going to the back saves.
TEST_F(UIManagerTest, QuitAsksOnTheAppChannelAndKeepsTheStoreInEveryMode) {
  struct Case {
    const char* os;
    const char* mode;
  };
  // Each case needs a run of its own, so the body ends with TearDown() and SetUp() called by hand.
  // The last SetUp() leaves a fresh fixture for the TearDown that the test framework calls itself.
  for (const Case& c : {Case{"Linux", "app"}, Case{"Windows 10", "app"}, Case{"Linux", "web"}}) {
    SCOPED_TRACE(std::string(c.os) + " " + c.mode);
    auto device = phone();
    device.os = c.os;
    run(device);
    start(c.mode);
    rt->advance(1);
    Data::getInstance().initGameData();
    Data::getInstance().gameData->setUid(Value("7"));

    std::vector<Value> asked;
    const auto listening = MvcEventDispatcher::getInstance("APP_MAIN")->addEventListener("QUIT_ALERT", [&](display::Event& e) {
      asked.push_back(static_cast<MvcEvent&>(e).data());
    });
    // The default back key of a screen asks the same question.
    auto screen = BaseScreen::create<BaseScreen>();
    // The screen has to be on the stage before the key is pressed, as it is the one that turns the
    // back key into the question.
    StageManager::getInstance().displayFramework()->stage()->addChild(screen);
    rt->application.keyDown(platform::runtime::KeyboardEvent::BACK);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(rt->application.exitRequested());

    // The event carries the "yes" as a function under "func". Exit is requested only when that is
    // called, so the check before it must still be false.
    asked[0].get("func").call();
    EXPECT_TRUE(rt->application.exitRequested());
    EXPECT_EQ(stored("LOGIN").get("uid").toString(), "7");

    // The screen is taken off and disposed of while the application it listens to still exists,
    // because TearDown() ends that application next.
    screen->removeFromParent(true);
    TearDown();
    SetUp();
  }
}

TEST_F(UIManagerTest, TopPopUpOpensOnceAboveMainAndLayersTakeTheirChildren) {
  auto& root = startMain();
  auto& ui = UIManager::getInstance();
  auto content = std::make_shared<display::Quad>(100, 100);
  ui.topPopUp(content);
  ui.topPopUp(content, false);  // already up: nothing changes
  // One entry after two calls: the second topPopUp() with the same content neither adds it again
  // nor moves it.
  EXPECT_EQ(GamePopUpManager::popUps(), std::vector<display::DisplayObject*>{content.get()});
  EXPECT_NE(GamePopUpManager::overlayFor(content.get()), nullptr);
  EXPECT_EQ(content->parent(), root.stage());
  // Two content managers exist side by side, and only the top one puts its content on the stage
  // itself, above Main.
  EXPECT_TRUE(ui.topPopUpContentManager()->isTop());
  EXPECT_FALSE(ui.popUpContentManager()->isTop());
  ui.topPopUpContentManager()->close();
  EXPECT_EQ(content->parent(), nullptr);

  auto overlay = std::make_shared<display::Sprite>();
  overlay->setName("shade");
  ui.addToTopLayer(overlay);
  EXPECT_EQ(ui.getTopLayerChildByname("shade"), overlay.get());
  ui.removeTopLayer(overlay.get());
  EXPECT_EQ(ui.getTopLayerChildByname("shade"), nullptr);
  auto camera = std::make_shared<display::Sprite>();
  ui.addToCameraLayer(camera);
  EXPECT_EQ(camera->parent(), root.cameraLayer().get());
  ui.removeToCameraLayer(camera.get());
  EXPECT_EQ(camera->parent(), nullptr);

  ui.maskLayerShow(0.01);
  EXPECT_DOUBLE_EQ(root.maskLayer()->alpha(), 0.01);
  ui.maskLayerHide();
  EXPECT_FALSE(root.maskLayer()->visible());
}

// A configuration that counts how often it is configured.
struct CountingConfig : GameConfig {
  // The counter is static because addConfig() is given just the type and the test never holds the
  // instance. It outlives a test, so the test sets it to zero before use.
  static inline int configured = 0;
  void configure() override { ++configured; }
  std::string className() const override { return "CountingConfig"; }
};

TEST_F(UIManagerTest, ConfigurationsInstallOnceAndScreenClassesCacheOnlyWhenAsked) {
  startMain();
  CountingConfig::configured = 0;
  auto& configs = MainConfigManager::getInstance();
  configs.addConfig<CountingConfig>();
  configs.addConfig<CountingConfig>();
  EXPECT_EQ(CountingConfig::configured, 1);
  int initLines = 0;
  // Each comparison adds 0 or 1, so the sum is the number of matching lines. Two addConfig() calls
  // must give one such line and one configure().
  for (const auto& line : lines) initLines += line.find("CountingConfig init already") != std::string::npos;
  EXPECT_EQ(initLines, 1);

  auto& screens = ScreenManager::getInstance();
  const auto cls = ScreenClass::of<BaseScreen>();
  // The result is a variant. Asked to cache, a class yields an object and the same object again on
  // the next call; not asked, the class itself comes back for the caller to build from. An object
  // passed in is returned as it is.
  auto once = std::get<ScreenManager::DisplayObjectPtr>(screens.generateScreen(cls, true));
  EXPECT_EQ(std::get<ScreenManager::DisplayObjectPtr>(screens.generateScreen(cls, true)), once);
  EXPECT_TRUE(std::get<ScreenClass>(screens.generateScreen(cls, false)) == cls);
  auto object = std::make_shared<display::Sprite>();
  EXPECT_EQ(std::get<ScreenManager::DisplayObjectPtr>(screens.generateScreen(object, false)), object);

  // The constructors can be called from outside but throw, so getInstance() remains the way to
  // reach these three.
  EXPECT_THROW(UIManager(), std::logic_error);
  EXPECT_THROW(ScreenManager(), std::logic_error);
  EXPECT_THROW(MainConfigManager(), std::logic_error);
}

}  // namespace
}  // namespace app::testing

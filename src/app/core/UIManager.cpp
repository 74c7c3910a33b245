/*
 * Decides what the user sees first and gives the rest of the app one place to reach the main UI,
 * pop-ups, layers and the quit question. Control enters at start(), which either goes straight to
 * showMainUI() or builds the guide with a hidden main UI; showMainUI() later turns the second
 * state into the first. init() has to come earlier, because the layer methods find their parents
 * through the weakly held root. The main UI and both pop-up managers are made on first need.
 * Quitting and deactivating meet in storeGameData(), which the constructor and init() hook into
 * StageManager.
 */
#include "app/core/UIManager.h"

#include "app/core/AppConfig.h"
#include "app/core/Data.h"
#include "app/core/IMainUI.h"
#include "app/core/Main.h"
#include "app/core/StageManager.h"
#include "app/event/MvcEvent.h"
#include "app/expand/GamePopUpContentManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/InitLoading.h"
#include "app/model/GameData.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/display/Image.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;

constexpr std::string_view kQuitAlert = "QUIT_ALERT";

// Does nothing when the current runtime has no application object.
void exitApplication() {
  if (auto* application = runtime::Runtime::current().application) application->exit();
}

}  // namespace

UIManager& UIManager::getInstance() { return Singleton<UIManager>::get(); }

// The claim comes first: when it throws for a second manager, StageManager's hook has not been
// touched.
UIManager::UIManager() {
  Singleton<UIManager>::claim(this, "Singleton Class");
  hookStageManager();
}

void UIManager::hookStageManager() {
  // Deactivate saves the data store through this manager from now on.
  StageManager::getInstance().storeGameData = [](std::function<void()> endHandler) {
    // The instance is looked up at each call instead of being captured, so the hook holds no
    // pointer to a particular manager.
    UIManager::getInstance().storeGameData(endHandler);
  };
}

UIManager::~UIManager() { Singleton<UIManager>::release(this); }

void UIManager::init(Main& main) {
  main_ = main.sharedFromThis();
  // The run's StageManager may be newer than this manager.
  hookStageManager();
}

// The locked reference ends with this expression, so the result does not keep the root alive; use
// it at once and do not store it. The static cast holds because init() is the one place that fills
// main_, and it takes a Main.
Main* UIManager::main() const { return static_cast<Main*>(main_.lock().get()); }

void UIManager::start() {
  // The value itself is not examined: whatever is stored under the key, unless nullish, counts as
  // a guide already left.
  const Value firstIn = LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, FIRST_IN);
  if (!firstIn.isNullish()) {
    showMainUI();
    return;
  }
  // A first start: the guide, with the main UI made but hidden above it.
  if (mainUI_) {
    // makeMainUI() keeps an existing object, so the old one must be dropped here for initMainUI()
    // to make a fresh one.
    mainUI_->removeFromParent(true);
    mainUI_.reset();
  }
  // A guide that already exists is used again; the factory runs only when there is none.
  if (!welcomeUI_) {
    welcomeUI_ = welcomeUIFactory ? welcomeUIFactory() : nullptr;
    if (!welcomeUI_) runtime::writeDiagnostic("UIManager: no first-start guide to show (welcomeUIFactory unset)");
  }
  // The guide goes in before initMainUI() adds the main UI, which gives the two their stacking
  // order.
  if (welcomeUI_) addToUiLayer(welcomeUI_);
  initMainUI();
}

void UIManager::initMainUI() {
  if (!makeMainUI()) return;
  addToUiLayer(mainUI_);
  mainUI_->setVisible(false);
}

void UIManager::showMainUI() {
  // Hidden again by the network probe at start, or when the first request ends.
  InitLoading::show(true, InitLoading::kDefaultMaskAlpha);
  // A guide that is not on a stage is neither removed nor released here.
  if (welcomeUI_ && welcomeUI_->stage()) {
    welcomeUI_->removeFromParent(true);
    welcomeUI_.reset();
  }
  if (!makeMainUI()) return;
  mainUI_->setVisible(true);
  // After initMainUI() the object normally sits in uiLayer already and just becomes visible; one
  // made a moment ago has no parent and is added now.
  if (!mainUI_->parent()) addToUiLayer(mainUI_);
  showScreen(FIRST_SCREEN);
}

// An empty id is ignored before anything is made. A main UI made here is added to the layer
// without being hidden, unlike in initMainUI().
void UIManager::showScreen(std::string_view id, const Value& data) {
  if (id.empty()) return;
  if (!mainUI_) {
    if (!makeMainUI()) return;
    addToUiLayer(mainUI_);
  }
  if (auto* ui = mainUI()) ui->showScreen(id, data);
}

void UIManager::setBottomBarVisible(bool flag) {
  if (auto* ui = mainUI()) ui->setBottomBarVisible(flag);
}

// Null has two causes: no main UI yet, or an object that does not implement IMainUI. Callers test
// for both at once.
IMainUI* UIManager::mainUI() const { return dynamic_cast<IMainUI*>(mainUI_.get()); }

// An object of the wrong kind is reported but still kept: it can be displayed, while calls that go
// through mainUI() skip it. Passing null clears the main UI.
void UIManager::setMainUI(DisplayObjectPtr ui) {
  if (ui && !dynamic_cast<IMainUI*>(ui.get()))
    runtime::writeDiagnostic("UIManager: the main UI " + ui->className() + " does not implement IMainUI");
  mainUI_ = std::move(ui);
}

// True means that an object exists, not that it implements IMainUI. A factory that returns null
// gives false, and the next call tries again.
bool UIManager::makeMainUI() {
  if (mainUI_) return true;
  if (!mainUIFactory) {
    runtime::writeDiagnostic("UIManager: no main UI to make (mainUIFactory unset)");
    return false;
  }
  setMainUI(mainUIFactory());
  return mainUI_ != nullptr;
}

// The object must not be null, since the diagnostics line reads its class name.
void UIManager::addToUiLayer(const DisplayObjectPtr& object) {
  auto* root = main();
  if (!root || !root->uiLayer()) {
    runtime::writeDiagnostic("UIManager: no uiLayer yet for " + object->className());
    return;
  }
  root->uiLayer()->addChild(object);
}

// Content that is already a pop-up is left as it is, so a repeated call does not open it twice.
void UIManager::topPopUp(const DisplayObjectPtr& content, bool isModal) {
  if (!content || GamePopUpManager::isPopUp(content.get())) return;
  topPopUpContentManager()->toOpen(content, nullptr, isModal);
}

void UIManager::removePopup(display::DisplayObject* content, bool dispose) {
  topPopUpContentManager()->removePopup(content, dispose);
}

// The first use makes both managers, because the top one is given the ordinary one before it is
// stored.
const std::shared_ptr<IBasePopUpContentManager>& UIManager::topPopUpContentManager() {
  if (!topPopUpContentManager_) {
    auto manager = std::make_shared<GamePopUpContentManager>();
    manager->setIsTop(true);
    manager->setOrdinaryManager(popUpContentManager());
    topPopUpContentManager_ = manager;
  }
  return topPopUpContentManager_;
}

const std::shared_ptr<IBasePopUpContentManager>& UIManager::popUpContentManager() {
  if (!popUpContentManager_) popUpContentManager_ = std::make_shared<GamePopUpContentManager>();
  return popUpContentManager_;
}

void UIManager::addToTopLayer(const DisplayObjectPtr& object) {
  if (auto* root = main(); root && object) root->topLayer()->addChild(object);
}

// The parent check limits this to direct children of topLayer; an object placed elsewhere stays
// where it is.
void UIManager::removeTopLayer(display::DisplayObject* object) {
  if (auto* root = main(); root && object && object->parent() == root->topLayer().get())
    root->topLayer()->removeChild(object);
}

void UIManager::addToCameraLayer(const DisplayObjectPtr& object) {
  if (auto* root = main(); root && object) root->cameraLayer()->addChild(object);
}

void UIManager::removeToCameraLayer(display::DisplayObject* object) {
  if (auto* root = main(); root && object && object->parent() == root->cameraLayer().get())
    root->cameraLayer()->removeChild(object);
}

display::DisplayObject* UIManager::getTopLayerChildByname(const std::string& name) {
  auto* root = main();
  return root ? root->topLayer()->getChildByName(name) : nullptr;
}

// The alpha is set before the mask appears. maskLayerHide() leaves it unchanged, and the next show
// replaces it.
void UIManager::maskLayerShow(double alpha) {
  auto* root = main();
  if (!root) return;
  const auto& mask = root->maskLayer();
  mask->setAlpha(alpha);
  mask->setVisible(true);
}

void UIManager::maskLayerHide() {
  if (auto* root = main()) root->maskLayer()->setVisible(false);
}

std::shared_ptr<platform::controls::Button> UIManager::getHeaderBtnByName(std::string_view name,
                                                                          std::string_view defaultStyle) {
  auto button = std::make_shared<platform::controls::Button>();
  // Without a matching texture the button is still returned, just with no icon.
  if (auto texture = AssetsManager::getInstance().getTexture(HEADER_ATLAS, name))
    button->setDefaultIcon(std::make_shared<display::Image>(texture));
  if (!defaultStyle.empty()) button->addStyleName(std::string(defaultStyle));
  return button;
}

// Nothing quits here. The event carries "func", and quitting starts when a listener calls it; its
// arguments are ignored and it returns an empty value.
void UIManager::exit() {
  auto data = Value::object();
  data.set("func", Value::function([](std::span<const Value>) {
             UIManager::getInstance().quitConfirmed();
             return Value();
           }));
  MvcEvent event(std::string(kQuitAlert), data);
  MvcEventDispatcher::dispatchEvent(MvcEventDispatcher::APP_MAIN, event);
}

// An app off Windows exits without saving here. An app on Windows, or a run that is not an app,
// takes the storeGameData() path with the exit as its end handler.
void UIManager::quitConfirmed() {
  const auto& appData = Data::getInstance().appData;
  // On the device the saves made on deactivate and after a login are what is kept.
  if (appData.isApp() && !appData.isWindows()) {
    exitApplication();
    return;
  }
  storeGameData(exitApplication);
}

void UIManager::storeGameData(const std::function<void()>& endHandler) {
  // The cache hook receives the end handler before the data store is written, so a handler that
  // ended the process on the spot would lose the save.
  ResoucesManager::getInstance().initCache(endHandler);
  Data::getInstance().saveGameData();
}

}  // namespace app

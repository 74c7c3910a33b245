#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/expand/IBasePopUpContentManager.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/display/DisplayObject.h"

namespace app {

class IMainUI;
class Main;

// The navigation shell: decides the first screen (the first-start guide or the
// main UI), shows screens by id through the main UI, opens the pop-ups that lie
// above everything, gives overlays their layers, shows the mask under the busy
// indicator, makes header buttons, asks whether to quit and saves the data
// store. Reached through getInstance(); making a second one throws "Singleton Class".
//
// The main UI and the guide belong to the main shell, which installs their
// factories (mainUIFactory, welcomeUIFactory) before the start: each makes a
// new one without arguments. The main UI's object must implement IMainUI.
// While a factory is missing, the steps that need it write a diagnostics line
// and make nothing.
class UIManager {
 public:
  using Value = platform::runtime::Value;
  using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;
  using Factory = std::function<DisplayObjectPtr()>;

  // The local key that says the first-start guide has been left.
  static constexpr std::string_view FIRST_IN = "firstIn";
  // The main screen the main UI opens on.
  static constexpr std::string_view FIRST_SCREEN = "NEWS_HOME_SCREEN";
  static constexpr std::string_view HEADER_ATLAS = "uiImg";
  static constexpr double kDefaultMaskAlpha = 0.3;

  static inline Factory mainUIFactory;
  static inline Factory welcomeUIFactory;

  static UIManager& getInstance();

  UIManager();
  ~UIManager();
  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;

  // Keeps the root view (weakly: the display owns it).
  void init(Main& main);
  Main* main() const;

  // Called once, by the network probe: the guide while "firstIn" is not stored, else the main UI.
  void start();
  // Makes the main UI if there is none, adds it to uiLayer (above the guide) and hides it.
  void initMainUI();
  // Leaves the guide for the main UI and shows the first main screen.
  void showMainUI();
  // Shows the screen registered under `id` in the main UI, which is made now if needed.
  void showScreen(std::string_view id, const Value& data = Value::null());
  void setBottomBarVisible(bool flag);

  // The main UI as its users see it; null before it is made.
  IMainUI* mainUI() const;
  const DisplayObjectPtr& mainUIObject() const { return mainUI_; }
  void setMainUI(DisplayObjectPtr ui);
  const DisplayObjectPtr& welcomeUI() const { return welcomeUI_; }

  // Pop-ups above everything, through the top content manager (one content at a time).
  void topPopUp(const DisplayObjectPtr& content, bool isModal = true);
  void removePopup(platform::display::DisplayObject* content, bool dispose = false);
  const std::shared_ptr<IBasePopUpContentManager>& topPopUpContentManager();
  const std::shared_ptr<IBasePopUpContentManager>& popUpContentManager();

  // Main's layers; nothing happens before init.
  void addToTopLayer(const DisplayObjectPtr& object);
  void removeTopLayer(platform::display::DisplayObject* object);
  void addToCameraLayer(const DisplayObjectPtr& object);
  void removeToCameraLayer(platform::display::DisplayObject* object);
  platform::display::DisplayObject* getTopLayerChildByname(const std::string& name);
  void maskLayerShow(double alpha = kDefaultMaskAlpha);
  void maskLayerHide();

  // A new kit button whose default icon is the first "uiImg" texture named
  // from `name`, with `defaultStyle` added to its style names when given.
  std::shared_ptr<platform::controls::Button> getHeaderBtnByName(std::string_view name,
                                                                 std::string_view defaultStyle = {});

  // Asks whether to quit ("QUIT_ALERT" on the "APP_MAIN" channel, with the
  // function to run on yes): an app off Windows exits at once, anything else
  // saves the data store first.
  void exit();
  // The function the quit question runs on yes.
  void quitConfirmed();
  // Runs the picture cache's hook with the end handler, then writes the data
  // store under "LOGIN". The handler's exit takes effect after this returns.
  void storeGameData(const std::function<void()>& endHandler = {});

 private:
  // Makes the main UI if there is none; false when no factory could make one.
  bool makeMainUI();
  // Points StageManager's storeGameData hook at storeGameData().
  static void hookStageManager();
  void addToUiLayer(const DisplayObjectPtr& object);

  std::weak_ptr<platform::display::DisplayObject> main_;
  DisplayObjectPtr mainUI_;
  DisplayObjectPtr welcomeUI_;
  std::shared_ptr<IBasePopUpContentManager> topPopUpContentManager_;
  std::shared_ptr<IBasePopUpContentManager> popUpContentManager_;
};

}  // namespace app

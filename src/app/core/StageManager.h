#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"
#include "platform/display/Display.h"

namespace platform::mvc {
class Context;
}  // namespace platform::mvc

namespace platform::runtime {
class NativeApplication;
class DisplayHost;
}  // namespace platform::runtime

namespace app {

// Starts the run: the run records, the display with Main as its root, the
// start-up picture over it until the first screen is decided, and the
// application's activate and deactivate. Reached through getInstance();
// making a second one throws "Singleton Class".
class StageManager : public platform::runtime::NativeObject {
 public:
  // What init takes beyond the run mode and the start-up picture; each may be absent.
  struct InitOptions {
    // The main screen's visible bounds (the screen less its system bars).
    std::optional<platform::display::Rect> screenVisibleBounds;
    // The packaged configuration file's text.
    std::optional<std::string> configText;
    // The packaged font's bytes.
    std::optional<platform::runtime::Bytes> ttfData;
    // Run when the start-up picture is removed.
    std::function<void()> back;
  };

  // The density the controls kit lays out for in the web build.
  static constexpr double kWebScreenDensity = 163;
  // From iOS 7 on the status bar lies over the app; the display starts below it.
  static constexpr double kIos7StatusBarHeight = 40;

  static StageManager& getInstance();

  StageManager();
  ~StageManager() override;
  StageManager(const StageManager&) = delete;
  StageManager& operator=(const StageManager&) = delete;

  // Starts the run, once, with the runtime's services in force.
  void init(std::string_view modelType, const platform::runtime::Bytes& startPicture, InitOptions options = {});

  // In a debugger runtime, shows the display's frame statistics when the
  // configuration asks for them.
  void showStatus();
  // Takes the start-up picture away (once), then runs the back function and
  // tells the runtime the first screen is decided.
  void removeStartBgHandler();
  void addHandlerlost();
  void removeHandlerlost();

  // The MVC context (spelt so by its callers), null until init; feature
  // configurations are installed into it later.
  platform::mvc::Context* contenxt() const { return context_.get(); }
  // The display instance; its native stage hosts the web-view panels.
  platform::display::Display* displayFramework() const { return display_.get(); }
  // The native stage: the classic display list, drawn over the display's own stage.
  platform::display::Stage* stage() const { return display_ ? display_->overlay().get() : nullptr; }
  // Where the soft keyboard covers the native stage; empty while none is shown.
  const platform::display::Rect& softKeyboardRect() const { return softKeyboardRect_; }
  // The packaged font handed to init, or nothing.
  const std::optional<platform::runtime::Bytes>& ttfData() const { return ttfData_; }
  // The density the controls kit lays out for: 163 in the web build, else the device's.
  double screenDensity() const { return screenDensity_; }
  // The start-up picture while it is shown.
  platform::display::DisplayObject* startBg() const { return startBg_.get(); }

  // False until the document class has started; the native services do nothing before.
  bool useNativeServices = false;
  // The end handler given to storeGameData on deactivate; cleared on activate.
  std::function<void()> exitFun;
  // Saves the data store on deactivate, then runs the end handler it is given.
  // The UI manager sets it when it is made; until then deactivate saves nothing.
  std::function<void(std::function<void()> endHandler)> storeGameData;

  std::string className() const override { return "StageManager"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void addStartPicture(const platform::runtime::Bytes& picture, double width, double height);
  // Makes the MVC context, installs its bundle and view map, and configures it
  // with the start and general configurations, the native stage and the display.
  void installContext();
  void onRootCreated(platform::display::Event& event);
  void onActivate(platform::display::Event& event);
  void onDeactivate(platform::display::Event& event);

  std::shared_ptr<platform::display::Display> display_;
  std::shared_ptr<platform::display::DisplayObject> startBg_;
  std::shared_ptr<platform::display::DisplayObject> stats_;  // the frame statistics box, once shown
  std::function<void()> back_;
  std::optional<platform::runtime::Bytes> ttfData_;
  platform::display::Rect softKeyboardRect_;
  double screenDensity_ = 0;
  platform::runtime::NativeApplication* application_ = nullptr;  // listened to for activate/deactivate
  platform::runtime::DisplayHost* host_ = nullptr;                // showing the display
  // Last, so it ends first: its mediators let go of their views before the display goes.
  std::unique_ptr<platform::mvc::Context> context_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app

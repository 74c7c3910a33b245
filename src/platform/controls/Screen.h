#pragma once

#include <functional>
#include <string>

#include "platform/base/Value.h"
#include "platform/controls/Control.h"

namespace platform::runtime {
class NativeApplication;
}

namespace platform::controls {

class ScreenNavigator;

// One screen of a ScreenNavigator. The navigator sets its id, its owner and its
// data object before every show, and calls shown() once the show's transition
// has ended.
//
// The back key: while a screen with a backButtonHandler is on the stage, a
// press of the back key runs the handler of the outermost such screen only
// (screens inside a nested navigator leave it to the screen that holds them),
// and only while the screen is the active one of its navigator. An open pop-up
// takes the key before any screen does.
class Screen : public Control {
 public:
  using BackButtonHandler = std::function<void()>;

  Screen();
  ~Screen() override;

  const std::string& screenID() const { return screenID_; }
  void setScreenID(std::string id) { screenID_ = std::move(id); }
  // The navigator that shows this screen; null before its first show.
  ScreenNavigator* owner() const;
  void setOwner(ScreenNavigator* owner);

  const runtime::Value& data() const { return data_; }

  // The screen density the layout was designed for; the theme sets it.
  double originalDPI() const { return originalDPI_; }
  void setOriginalDPI(double dpi) { originalDPI_ = dpi; }
  virtual void setData(runtime::Value data) { data_ = std::move(data); }

  const BackButtonHandler& backButtonHandler() const { return backButtonHandler_; }
  void setBackButtonHandler(BackButtonHandler handler);

  // Called by the navigator when the transition that showed this screen has
  // ended (at once when the navigator has no transition).
  virtual void shown() {}

  void dispose() override;
  std::string className() const override { return "Screen"; }

 protected:
  // Runs each time the screen leaves the stage, after the kit's own handling.
  virtual void removedFromStageHandler() {}

 private:
  void onScreenAddedToStage(display::Event& e);
  void onScreenRemovedFromStage(display::Event& e);
  void onKeyDown(display::Event& e);
  void listenToKeys(bool on);
  // Whether a screen that holds this one would take the back key instead.
  bool isInsideHandlingScreen() const;

  std::string screenID_;
  std::weak_ptr<display::EventDispatcher> owner_;  // the navigator, known weakly
  runtime::Value data_ = runtime::Value::null();
  double originalDPI_ = 0;
  BackButtonHandler backButtonHandler_;
  runtime::NativeApplication* keySource_ = nullptr;
};

}  // namespace platform::controls

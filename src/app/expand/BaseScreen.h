#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "app/expand/IBaseScreen.h"
#include "app/mvc/IViewData.h"
#include "platform/base/Value.h"
#include "platform/controls/Screen.h"

namespace app {

// The base of every feature screen. The navigator hands it a data object before
// every show, and when the show's transition has ended calls init() once in the
// screen's life and initComplete() every time. Hooks, in the order they run:
// initSprite() once after construction; at the first arrival on the stage the
// subclass's initialize() builds its children and calls this one, which runs
// bindData(), requestData() and addBackHandler(); unBindData() each time the
// screen leaves the stage; clearUI() when the screen takes itself off its
// parent without disposal after it has initialised.
//
// A base constructor cannot reach a subclass's override, so initSprite() runs
// inside create<T>() (the way ScreenClass makes screens), or else at the
// screen's first addition to a container, before anything styles or mediates it.
class BaseScreen : public platform::controls::Screen, public IViewData, public IBaseScreen {
 public:
  using Value = platform::runtime::Value;

  BaseScreen();

  // Makes a T and runs its initSprite().
  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    static_assert(std::is_base_of_v<BaseScreen, T>);
    auto screen = std::make_shared<T>(std::forward<Args>(args)...);
    screen->runInitSprite();
    return screen;
  }

  // The data object of the current show (null when the caller gave none).
  Value data() const override { return Screen::data(); }
  bool isAllInit() const { return isAllInit_; }
  void setIsAllInit(bool value) { isAllInit_ = value; }

  // Every time a show's transition has ended: a diagnostics line with the screen's id.
  virtual void initComplete();
  // Once in the screen's life, when its first show's transition has ended.
  virtual void init();

  // Takes the screen off its parent; without disposal, once initialised, then runs clearUI().
  void removeFromParent(bool dispose = false) override;

  // Makes dispatchBackHandler() the back-key handler.
  void addBackHandler() override;

  bool spriteInitialised() const { return spriteInitialised_; }

  std::string className() const override { return "BaseScreen"; }

 protected:
  virtual void initSprite() {}
  virtual void requestData() {}
  virtual void bindData() {}
  virtual void unBindData() {}
  virtual void clearUI() {}

  void initialize() override;
  void draw() override;
  void removedFromStageHandler() override;
  // The default back key: ask whether to quit.
  virtual void dispatchBackHandler();

 private:
  void runInitSprite();
  void onAdded(platform::display::Event& e);

  bool isAllInit_ = false;
  bool spriteInitialised_ = false;
};

}  // namespace app

#pragma once

#include <memory>

#include "platform/controls/VerticalCenteredPopUpContentManager.h"

namespace platform::display {
class Stage;
}
namespace platform::runtime {
class NativeApplication;
}

namespace app {

// The phone pop-up of a picker's list: the list, scaled by mScale, in the
// middle of the viewport over a dimming overlay, through the app's pop-up
// registry. It closes on a touch that begins and ends outside the list while
// the list is the top-level pop-up, and on the back or escape key while it is
// the top-level pop-up; sends "close" each time it closes.
class MyVerticalCenteredPopUpContentManager : public platform::controls::VerticalCenteredPopUpContentManager {
 public:
  MyVerticalCenteredPopUpContentManager() = default;
  ~MyVerticalCenteredPopUpContentManager() override;

  bool open(const std::shared_ptr<platform::display::DisplayObject>& content,
            platform::display::DisplayObject* source) override;
  void close() override;
  void dispose() override { close(); }
  bool isOpen() const override { return content_ != nullptr; }

  const std::shared_ptr<platform::display::DisplayObject>& content() const { return content_; }
  int touchPointID() const { return touchPointID_; }

  // Sizes and centres the list in the viewport, inside the margins.
  void layout();

  std::string className() const override { return "MyVerticalCenteredPopUpContentManager"; }

 private:
  void onContentResize(platform::display::Event& e);
  void onStageResize(platform::display::Event& e);
  void onStageTouch(platform::display::Event& e);
  void onKeyDown(platform::display::Event& e);
  void stopListening();
  bool isInsideContent(double stageX, double stageY) const;

  std::shared_ptr<platform::display::DisplayObject> content_;
  std::weak_ptr<platform::display::Stage> stage_;
  platform::runtime::NativeApplication* keySource_ = nullptr;
  int touchPointID_ = -1;
  bool layingOut_ = false;
};

}  // namespace app

#pragma once

#include <memory>

#include "app/expand/IBasePopUpContentManager.h"

namespace platform::display {
class Stage;
}
namespace platform::runtime {
class NativeApplication;
}

namespace app {

// Opens panels and the message box, one content at a time, in the middle of
// the viewport over a dimming overlay, and closes it on the back or escape key
// (the key goes no further), on a tap whose touch began on its overlay, or on a
// BasePanel's own "close". Closing takes the content down without disposing it
// and without running the panel's clear(), so it opens again as it was. Sends
// "close" each time it closes a content.
//
// The top manager (isTop) quiets the ordinary manager's stage touches while it
// holds a content, when the ordinary one holds one too.
class GamePopUpContentManager : public IBasePopUpContentManager {
 public:
  static constexpr int kKeyPriority = 2147483647;

  GamePopUpContentManager();
  ~GamePopUpContentManager() override;

  bool toOpen(const std::shared_ptr<platform::display::DisplayObject>& content, platform::display::DisplayObject* source,
              bool isModal = true) override;
  bool open(const std::shared_ptr<platform::display::DisplayObject>& content,
            platform::display::DisplayObject* source) override;
  void close() override;
  void dispose() override { close(); }
  bool isOpen() const override { return content_ != nullptr; }
  bool hasContent() const override { return content_ != nullptr; }
  bool isTop() const override { return isTop_; }
  void setIsTop(bool value) override { isTop_ = value; }
  void removeStage_touchHandler() override;
  void addStage_touchHandler() override;
  bool removePopup(platform::display::DisplayObject* content, bool dispose = false) override;

  // The manager the top one quiets while it is open; UIManager's ordinary one.
  void setOrdinaryManager(std::weak_ptr<IBasePopUpContentManager> manager) { ordinary_ = std::move(manager); }

  const std::shared_ptr<platform::display::DisplayObject>& content() const { return content_; }
  int touchPointID() const { return touchPointID_; }

  double marginTop = 0;
  double marginRight = 0;
  double marginBottom = 0;
  double marginLeft = 0;

  // Sizes and centres the content in the viewport.
  void layout();

  std::string className() const override { return "GamePopUpContentManager"; }

 private:
  void onContentClose(platform::display::Event& e);
  void onStageTouch(platform::display::Event& e);
  void onStageResize(platform::display::Event& e);
  void onKeyDown(platform::display::Event& e);
  std::shared_ptr<IBasePopUpContentManager> ordinaryWithContent() const;

  std::shared_ptr<platform::display::DisplayObject> content_;
  std::weak_ptr<platform::display::Stage> stage_;
  platform::runtime::NativeApplication* keySource_ = nullptr;
  std::weak_ptr<IBasePopUpContentManager> ordinary_;
  bool followingTouches_ = false;
  bool isTop_ = false;
  int touchPointID_ = -1;
};

}  // namespace app

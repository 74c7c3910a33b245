#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace platform::controls {
class ScrollContainer;
}
namespace platform::display {
class Quad;
}

namespace app {

class PostDetailsMiddleSprite;
class PostDetailsTopSprite;

// A thread's header over the author block of its first post, in a scroll
// container on a white page. It has its mediator, but no screen id leads to it.
class DriverBBSDetailLZScreen : public BaseScreen {
 public:
  static constexpr double kGap = 20;

  DriverBBSDetailLZScreen();
  ~DriverBBSDetailLZScreen() override;

  const std::shared_ptr<PostDetailsTopSprite>& topSprite() const { return topSprite_; }
  const std::shared_ptr<PostDetailsMiddleSprite>& middleSprite() const { return middleSprite_; }

  std::string className() const override { return "DriverBBSDetailLZScreen"; }

 protected:
  void initSprite() override;
  void draw() override;

 private:
  std::shared_ptr<platform::display::Quad> background_;
  std::shared_ptr<platform::controls::ScrollContainer> scroll_;
  std::shared_ptr<PostDetailsTopSprite> topSprite_;
  std::shared_ptr<PostDetailsMiddleSprite> middleSprite_;
};

}  // namespace app

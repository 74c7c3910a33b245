#pragma once

#include <memory>
#include <string>

#include "platform/base/Lifetime.h"
#include "platform/display/Sprite.h"

namespace platform::controls {
class Label;
}
namespace platform::display {
class Image;
class Quad;
}

namespace app {

class CommunityThemePostVO;

// The author block of the single-post view: avatar, name, car and time, as the post row shows them.
class PostDetailsMiddleSprite : public platform::display::Sprite {
 public:
  static constexpr double HEIGHT = 169;
  static constexpr double kAvatarSize = 69;
  static constexpr double kMargin = 20;
  static constexpr double kTextWidth = 240;
  static constexpr double kTextHeight = 45;

  PostDetailsMiddleSprite();

  // Fills the block from a post and fetches the author's picture.
  void setPost(const CommunityThemePostVO& post);

  const double WIDTH;
  const std::shared_ptr<platform::display::Image>& avatar() const { return avatar_; }
  const std::shared_ptr<platform::controls::Label>& nameText() const { return nameText_; }
  const std::shared_ptr<platform::controls::Label>& carText() const { return carText_; }
  const std::shared_ptr<platform::controls::Label>& timeText() const { return timeText_; }

  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  std::string className() const override { return "PostDetailsMiddleSprite"; }

 private:
  std::shared_ptr<platform::display::Quad> background_;
  std::shared_ptr<platform::display::Image> avatar_;
  std::shared_ptr<platform::controls::Label> nameText_;
  std::shared_ptr<platform::controls::Label> carText_;
  std::shared_ptr<platform::controls::Label> timeText_;
  // Ends when another post is given, so a late picture of the old author is dropped.
  platform::base::Lifetime avatarFetch_;
};

}  // namespace app

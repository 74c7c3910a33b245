#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::controls {
class Label;
}
namespace platform::display {
class Image;
class Quad;
}

namespace app {

class CommunityThemeVO;

// The thread's header over its posts: the digest mark, the subject, the views,
// the replies and the board, over a grey line along the bottom.
class PostDetailsTopSprite : public platform::display::Sprite {
 public:
  static constexpr double HEIGHT = 180;
  static constexpr double TEXTWIDTH = 150;
  static constexpr double kRepliesWidth = 130;
  static constexpr double kSectionWidth = 200;
  static constexpr double kTitleHeight = 100;
  static constexpr double kTitleSize = 38;
  // Room on each side of the digest mark.
  static constexpr double kMarkRoom = 28;

  PostDetailsTopSprite();

  // Fills the header from a thread's header record; the digest mark shows exactly for digest 1.
  void setThread(const CommunityThemeVO& thread);

  const double WIDTH;
  const std::shared_ptr<platform::display::Image>& icon() const { return icon_; }
  const std::shared_ptr<platform::controls::Label>& titleText() const { return titleText_; }
  const std::shared_ptr<platform::controls::Label>& seeNumText() const { return seeNumText_; }
  const std::shared_ptr<platform::controls::Label>& replyNumText() const { return replyNumText_; }
  const std::shared_ptr<platform::controls::Label>& sectionText() const { return sectionText_; }

  double height() const override { return HEIGHT; }
  std::string className() const override { return "PostDetailsTopSprite"; }

 private:
  double titleWidth() const;

  std::shared_ptr<platform::display::Image> icon_;
  std::shared_ptr<platform::controls::Label> titleText_;
  std::shared_ptr<platform::controls::Label> seeNumText_;
  std::shared_ptr<platform::controls::Label> replyNumText_;
  std::shared_ptr<platform::controls::Label> sectionText_;
  std::shared_ptr<platform::display::Quad> line_;
};

}  // namespace app

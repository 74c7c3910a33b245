#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace platform::display {
class Image;
class Scale9Image;
class Texture;
}  // namespace platform::display

namespace app {

class DriverGroupViewVO;

// The group frame's first tab ("DRIVER_GROUP_DETAIL_SCREEN"): the group's card
// with its picture, name, owner, creation time and description, the join or
// leave button and four figures (posts, members, ranking, credits). Its
// mediator decides what the card and the button show.
class DriverGroupDetailScreen : public TabTopScreen {
 public:
  static constexpr double kCardInset = 20;
  static constexpr double kCardHeight = 643;
  static constexpr double kPadding = 20;
  static constexpr double kPictureSize = 120;
  static constexpr double kNameWidth = 200;
  static constexpr double kNameHeight = 40;
  static constexpr double kNameSize = 32;
  static constexpr double kInfoHeight = 160;
  static constexpr double kFigureGap = 80;
  static constexpr double kFigureSize = 30;
  static constexpr double kFiguresTop = 330;
  // The owner's name in the theme's selection blue.
  static constexpr const char* kOwnerColour = "#0066AF";
  static constexpr const char* kJoinLabel = "加入圈子";
  static constexpr const char* kLeaveLabel = "退出圈子";
  static constexpr std::array<const char*, 4> kFigureNames{"帖子:", "成员:", "排名:", "积分:"};
  static constexpr std::array<const char*, 4> kFigureIcons{"talkIcon", "head2Icon", "paimingIcon", "repliesIcon"};

  DriverGroupDetailScreen();
  ~DriverGroupDetailScreen() override;

  // The card of no group yet: no name, no owner, figures without values, the placeholder picture.
  void clearCard();
  // Fills the card from `card` (the button is the mediator's).
  void showCard(const DriverGroupViewVO& card);
  // The group's picture in the picture's place.
  void showPicture(const std::shared_ptr<platform::display::Texture>& texture);
  // The card's information text: the owner in bold blue, the creation time and the
  // description, which is server HTML and goes through the safe subset.
  static std::string infoHtml(const DriverGroupViewVO& card);

  const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }
  const std::shared_ptr<platform::controls::Label>& nameText() const { return nameText_; }
  const std::shared_ptr<platform::controls::Label>& infoText() const { return infoText_; }
  const std::shared_ptr<platform::controls::Button>& joinBtn() const { return joinBtn_; }
  const std::array<std::shared_ptr<platform::controls::Label>, 4>& figureTexts() const { return figures_; }

  std::string className() const override { return "DriverGroupDetailScreen"; }

 protected:
  // The card exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;

 private:
  std::shared_ptr<platform::display::Scale9Image> card_;
  std::shared_ptr<platform::display::Image> picture_;
  std::shared_ptr<platform::controls::Label> nameText_;
  std::shared_ptr<platform::controls::Label> infoText_;
  std::shared_ptr<platform::controls::Button> joinBtn_;
  std::array<std::shared_ptr<platform::display::Image>, 4> lines_;
  std::array<std::shared_ptr<platform::display::Image>, 4> icons_;
  std::array<std::shared_ptr<platform::controls::Label>, 4> figures_;
};

}  // namespace app

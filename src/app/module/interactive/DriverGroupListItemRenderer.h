#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}

namespace app {

class DriverGroupVO;
class MyLabel;

// One driver group: its picture on the left; beside it the name and, under
// it, the description (server HTML, through the safe subset, wrapping within
// the row); at the top right the member count after a person icon. It has no
// action of its own: the list's owner acts on the selection.
class DriverGroupListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 160;
  static constexpr double kPictureWidth = 170;
  static constexpr double kPictureHeight = 128;
  static constexpr double kPictureLeft = 20;
  static constexpr double kTextLeft = kPictureLeft + kPictureWidth + 16;
  static constexpr double kRightMargin = 20;
  static constexpr double kNameTop = 14;
  static constexpr double kDescriptionTop = 58;
  static constexpr double kBottomMargin = 10;
  // Room at the right of the name for the member count.
  static constexpr double kCountWidth = 110;
  static constexpr double kIconGap = 6;
  // The person icon is drawn large in its atlas; the row shows it at the count's size.
  static constexpr double kIconSize = 28;

  DriverGroupListItemRenderer();
  ~DriverGroupListItemRenderer() override;

  std::shared_ptr<DriverGroupVO> group() const;
  std::string loadUrl() const override;

  const std::shared_ptr<MyLabel>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<platform::controls::Label>& descriptionLabel() const { return descriptionLabel_; }
  const std::shared_ptr<platform::controls::Label>& memberLabel() const { return memberLabel_; }

  std::string className() const override { return "DriverGroupListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  double rowWidth_ = 0;
  std::shared_ptr<MyLabel> nameLabel_;
  std::shared_ptr<platform::controls::Label> descriptionLabel_;
  std::shared_ptr<platform::display::Image> memberIcon_;
  std::shared_ptr<platform::controls::Label> memberLabel_;
};

}  // namespace app

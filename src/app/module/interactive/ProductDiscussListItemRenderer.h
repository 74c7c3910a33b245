#pragma once

#include <memory>
#include <string>

#include "platform/base/Lifetime.h"
#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace platform::display {
class Image;
class RepeatedImageStrip;
}  // namespace platform::display

namespace app {

class MallProductCommentVO;

// One member's comment on a product, 156 high and as wide as the viewport: the
// member's picture at the left (loaded by the row itself), the rating in stars,
// the comment wrapped over several lines, and the member's name with the date.
class ProductDiscussListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 156;
  static constexpr double kPictureSize = 70;
  static constexpr double kStarStep = 24;
  // The strip never draws more stars than a rating can give.
  static constexpr int kMaxStars = 5;

  ProductDiscussListItemRenderer();
  ~ProductDiscussListItemRenderer() override;

  // The name line's HTML: a blank, the name in bold grey, two blanks and the date.
  static std::string nameLine(const std::string& name, double addTimeSeconds);

  const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }
  const std::shared_ptr<platform::display::RepeatedImageStrip>& stars() const { return stars_; }
  const std::shared_ptr<platform::controls::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<platform::controls::Label>& nameLabel() const { return nameLabel_; }

  std::string className() const override { return "ProductDiscussListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<MallProductCommentVO> comment() const;
  void loadPicture(const std::string& address);

  double rowWidth_;
  std::shared_ptr<platform::display::Image> picture_;
  std::shared_ptr<platform::controls::Label> rankLabel_;
  std::shared_ptr<platform::display::RepeatedImageStrip> stars_;
  std::shared_ptr<platform::controls::Label> contentLabel_;
  std::shared_ptr<platform::controls::Label> nameLabel_;
  std::string shownAddress_;
  // Picture loads asked for an earlier record, or for a row that is gone, deliver nothing.
  platform::base::Lifetime loads_;
};

}  // namespace app

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/expand/BaseControl.h"

namespace platform::controls {
class Button;
class Scroller;
}  // namespace platform::controls
namespace platform::display {
class Image;
class Texture;
}  // namespace platform::display

namespace app {

class TextAndImageSprite;

// The article's picture and body under the detail's head, as wide as the
// viewport less 40: for a video article the picture (placeholder first) with a
// play button centred on it, then the body renderer, 20 below the picture or
// 20 below the top when there is no picture. Its height is set by the screen
// from the body's built height and NewsModelLocator.newsGapHeight.
class NewsDetailsMiddleSprite : public BaseControl {
 public:
  static constexpr double kPictureTop = 20;
  static constexpr double kBodyGap = 20;
  static constexpr const char* BODY_TEXT_FORMAT = "BLACK_Text_TEXTFORMAT";

  NewsDetailsMiddleSprite();
  ~NewsDetailsMiddleSprite() override;

  // Shows or hides the play button and the picture together; a given `func`
  // becomes the play button's only tap handler.
  void setPlayBtnVisible(bool flag, std::function<void()> func = {});
  // Centres the play button on the picture.
  void initPlayBtnPosition();
  // The loaded picture: scaled down to the viewport width less 40 when wider,
  // centred across the viewport width, with the play button centred on it.
  void setImage(const std::shared_ptr<platform::display::Texture>& texture);
  // A video article whose picture failed: the picture hides and the play button
  // takes its place at the top, so that the video can still be opened.
  void pictureFailed();
  // The placeholder again, at its own size, for the next video article.
  void resetImage();

  // Replaces the body by a renderer of `content`, 20 below the picture or,
  // with noImg, hiding the picture: 20 below the play button when it shows,
  // else 20 below the top.
  void showContent(const std::string& content, bool noImg, std::function<void()> refreshHandler);
  // The scroller the body lies in, which bounds how far it builds.
  void setScrollContainer(const std::shared_ptr<platform::controls::Scroller>& scroller) { scroller_ = scroller; }
  // Lets the body build further.
  void initContent();
  // Clears the body renderer and takes it off.
  void clearContent();
  // The body's built height (0 without a body).
  double contentHeight() const;
  // Whether a body has been laid out since the last clearContent().
  bool hasContent() const { return hasContent_; }
  // The body's top in this area, where the latest body was laid out.
  double contentTop() const;

  const std::shared_ptr<platform::display::Image>& newsImage() const { return newsImage_; }
  const std::shared_ptr<platform::controls::Button>& playBtn() const { return playBtn_; }
  const std::shared_ptr<TextAndImageSprite>& textAndImg() const { return textAndImg_; }

  std::string className() const override { return "NewsDetailsMiddleSprite"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onPlayTriggered(platform::display::Event& e);

  std::shared_ptr<platform::display::Image> newsImage_;
  std::shared_ptr<platform::display::Texture> placeholder_;
  std::shared_ptr<platform::controls::Button> playBtn_;
  std::function<void()> playFunc_;
  std::shared_ptr<TextAndImageSprite> textAndImg_;
  std::weak_ptr<platform::controls::Scroller> scroller_;
  bool hasContent_ = false;
  double contentTop_ = 0;
};

}  // namespace app

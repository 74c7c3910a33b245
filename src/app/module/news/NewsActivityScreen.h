#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
class Label;
class ScrollContainer;
}  // namespace platform::controls
namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace app {

class TitleBarSprite;

// The news home's activity tab ("NEWS_ACTIVITY_SCREEN"): the section title bar
// "市场活动", whose "更多 >" opens the activity list, over the latest activity
// shown large (picture, title, summary); a transparent button over the whole
// area takes the taps, which the mediator handles once an activity is shown.
class NewsActivityScreen : public TabTopScreen {
 public:
  static constexpr double kTitleBarHeight = 80;
  static constexpr double kSideMargin = 22;
  static constexpr double kPictureHeight = 402;
  static constexpr double kTitleGap = 20;
  static constexpr double kTitleHeight = 80;
  static constexpr double kTitleFontSize = 28;
  static constexpr double kSummaryFontSize = 24;

  NewsActivityScreen();
  ~NewsActivityScreen() override;

  // Shows one activity: the title, the summary as HTML and, when it is loaded, the picture.
  void showActivity(const std::string& title, const std::string& summaryHtml, const std::string& picturePath);

  const std::shared_ptr<TitleBarSprite>& titleText() const { return titleBar_; }
  const std::shared_ptr<platform::display::Image>& image() const { return image_; }
  const std::shared_ptr<platform::display::TextField>& _titleText() const { return titleField_; }
  const std::shared_ptr<platform::display::TextField>& _contentText() const { return contentField_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scrollContainer() const { return scrollContainer_; }
  const std::shared_ptr<platform::controls::Button>& alphaBtn() const { return alphaBtn_; }

  std::string className() const override { return "NewsActivityScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void showActivityList();
  void layoutTexts();

  std::shared_ptr<TitleBarSprite> titleBar_;
  std::shared_ptr<platform::display::Image> image_;
  std::shared_ptr<platform::display::TextField> titleField_;
  std::shared_ptr<platform::display::TextField> contentField_;
  std::shared_ptr<platform::controls::ScrollContainer> scrollContainer_;
  std::shared_ptr<platform::controls::Button> alphaBtn_;
  // The picture path shown, so that a late load of an older picture is dropped.
  std::string picturePath_;
};

}  // namespace app

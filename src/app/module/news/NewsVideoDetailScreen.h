#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "platform/base/Value.h"
#include "platform/runtime/Scheduler.h"

namespace platform::controls {
class Button;
class ScrollContainer;
}  // namespace platform::controls
namespace platform::display {
class Quad;
}  // namespace platform::display

namespace app {

class NewsDetailsMiddleSprite;
class NewsDetailsTopSprite;

// "NEWS_VIDEO_DETAIL_SCREEN": every news article, under a header with a back
// and a share button: the head (title, time, read count) and under it the
// picture and the body, in one scroll container. The body grows as the reader
// scrolls, while the content moves and when it rests; the middle area's height
// follows it once per 100 ms burst, or at once when the reader nears its end.
// Its back leads where NewsModelLocator.newsBack says. Made on its first show
// and kept; NewsVideoDetailScreenMediator fills it on each arrival.
class NewsVideoDetailScreen : public TabTopScreen {
 public:
  using Value = platform::runtime::Value;

  // Where a back leads: a main screen id and the data it is shown with.
  struct BackTarget {
    std::string screenId;
    Value data;
  };

  static constexpr double kListBottomGap = 10;
  static constexpr double kHeightUpdateDelayMs = 100;

  NewsVideoDetailScreen();
  ~NewsVideoDetailScreen() override;

  // The screen a back leads to for a NewsModelLocator.newsBack value; none for an unknown one.
  static std::optional<BackTarget> backTarget(int newsBack);
  // Shows the back target of the current newsBack; nothing for an unknown value.
  void goBack();

  // The body's refresh handler: restarts the 100 ms wait, after which the middle
  // area takes the body's height plus NewsModelLocator.newsGapHeight.
  void initHeight();

  const std::shared_ptr<platform::controls::Button>& shareBtn() const { return shareBtn_; }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<NewsDetailsTopSprite>& newsDetailsTopSprite() const { return top_; }
  const std::shared_ptr<NewsDetailsMiddleSprite>& newsDetailsMiddleSprite() const { return middle_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& newsList() const { return newsList_; }

  std::string className() const override { return "NewsVideoDetailScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);
  void onScroll(platform::display::Event& e);
  void onScrollComplete(platform::display::Event& e);
  void updateHeight();

  std::shared_ptr<platform::display::Quad> background_;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> shareBtn_;
  std::shared_ptr<platform::controls::ScrollContainer> newsList_;
  std::shared_ptr<NewsDetailsTopSprite> top_;
  std::shared_ptr<NewsDetailsMiddleSprite> middle_;
  std::optional<platform::runtime::TimerSlot> heightTimer_;
};

}  // namespace app

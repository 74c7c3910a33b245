#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"

namespace app {

class TitleBarSprite;

// The news home's video tab ("NEWS_VEDIO_SCREEN"): the section title bar
// "最新视频", whose "更多 >" opens the video category list, over a paging list
// of article rows. Built once, on the tab's first selection.
class NewsVideoScreen : public TabScreen {
 public:
  static constexpr double kTitleBarHeight = 80;

  NewsVideoScreen();
  ~NewsVideoScreen() override;

  const std::shared_ptr<TitleBarSprite>& titleText() const { return titleText_; }

  std::string className() const override { return "NewsVideoScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void showVideoList();

  std::shared_ptr<TitleBarSprite> titleText_;
};

}  // namespace app

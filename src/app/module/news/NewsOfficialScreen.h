#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"
#include "app/model/AdimgVO.h"
#include "app/model/news/NewsSimpleVO.h"
#include "app/utils/TypedList.h"

namespace platform::controls {
class ScrollContainer;
}  // namespace platform::controls

namespace app {

class BaseList;
class NewsTitleHotspotSprite;
class TitleBarSprite;

// The news home's official tab ("NEWS_OFFICIAL_SCREEN"): the title bar
// "最新信息", whose "更多 >" opens the longer official list, over one scroll
// container holding the picture carousel and, under it, the latest official
// titles, so that both scroll together. Built once, on the tab's first
// selection; a tap on a title opens that article.
class NewsOfficialScreen : public TabScreen {
 public:
  static constexpr const char* kTitle = "最新信息";
  // The language id of "官方新闻", the article detail's header.
  static constexpr const char* kDetailTitleId = "10000059";
  static constexpr double kTitleBarHeight = 80;
  // The scroll container is the viewport's height minus header, tabs, bottom bar and title bar.
  static constexpr double kScrollHeightInset = 77 + 150 + 100 + 60;

  NewsOfficialScreen();
  ~NewsOfficialScreen() override;

  // The official titles in reply order; null or empty empties the list. True when it shows titles.
  bool setList(const VoList<NewsSimpleVO>& value);
  // The carousel pictures in reply order, and as many indicator symbols.
  void setAdImgList(const VoList<AdimgVO>& value);

  const std::shared_ptr<TitleBarSprite>& titleBar() const { return titleBar_; }
  const std::shared_ptr<NewsTitleHotspotSprite>& hotspot() const { return hotspot_; }
  const std::shared_ptr<BaseList>& newsList() const { return newsList_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& newsScroll() const { return newsScroll_; }

  std::string className() const override { return "NewsOfficialScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onRowTapped(platform::display::Event& e);
  void onScrollMoves(platform::display::Event& e);
  void onCarouselMoves(platform::display::Event& e);
  void sizeList();

  std::shared_ptr<TitleBarSprite> titleBar_;
  std::shared_ptr<NewsTitleHotspotSprite> hotspot_;
  std::shared_ptr<BaseList> newsList_;
  std::shared_ptr<platform::controls::ScrollContainer> newsScroll_;
};

}  // namespace app

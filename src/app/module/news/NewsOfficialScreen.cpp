/*
 * Joins the carousel and the title list into one vertically scrolling page and opens the article
 * of a tapped row. initialize() builds the parts and their listeners, draw() places them, and
 * setList() and setAdImgList() bring in the data. The list is kept as high as its rows, so each
 * change of its data has to go through sizeList(). A tapped row reaches the detail screen through
 * the shared newsItemObj of NewsModelLocator.
 */
#include "app/module/news/NewsOfficialScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/module/news/NewsOfficialListItemRenderer.h"
#include "app/module/news/NewsTitleHotspotSprite.h"
#include "app/module/news/TitleBarSprite.h"
#include "app/themes/AssetsManager.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

NewsOfficialScreen::NewsOfficialScreen() = default;

NewsOfficialScreen::~NewsOfficialScreen() = default;

void NewsOfficialScreen::initialize() {
  // A page built afresh starts a new hand-off to the detail.
  auto& locator = NewsModelLocator::getInstance();
  // Replaces the whole object, so an `aid` left from an earlier article is gone until a row or a
  // picture sets a new one.
  locator.newsItemObj = Value::object({{"title", AssetsManager::getInstance().getLanguage(kDetailTitleId)}});

  titleBar_ = std::make_shared<TitleBarSprite>();
  titleBar_->setdata(kTitle, [] { UIManager::getInstance().showScreen(ScreenName::MORE_NEWS_OFFICIAL_SCREEN); });
  addChild(titleBar_);

  hotspot_ = std::make_shared<NewsTitleHotspotSprite>();
  newsList_ = std::make_shared<BaseList>(false);
  newsList_->setItemRendererType<NewsOfficialListItemRenderer>();
  // The rows scroll with the carousel in the outer container, never by themselves.
  newsList_->setVerticalScrollPolicy(controls::ScrollPolicy::Off);
  newsList_->setHorizontalScrollPolicy(controls::ScrollPolicy::Off);
  newsList_->addEventListener(controls::List::ITEM_TAPPED, this, &NewsOfficialScreen::onRowTapped);

  newsScroll_ = std::make_shared<controls::ScrollContainer>();
  newsScroll_->setHasElasticEdges(false);
  newsScroll_->setClipContent(true);
  newsScroll_->setHorizontalScrollPolicy(controls::ScrollPolicy::Off);
  newsScroll_->addContent(hotspot_);
  newsScroll_->addContent(newsList_);
  newsScroll_->addEventListener(display::Event::SCROLL, this, &NewsOfficialScreen::onScrollMoves);
  // Both scrollers report their moves here, so that a drag on one can stop the other.
  hotspot_->homeImageList()->addEventListener(display::Event::SCROLL, this, &NewsOfficialScreen::onCarouselMoves);
  addChild(newsScroll_);

  TabScreen::initialize();
}

void NewsOfficialScreen::draw() {
  TabScreen::draw();
  const double width = viewportWidth();
  titleBar_->setY(0);
  newsScroll_->setY(kTitleBarHeight);
  newsScroll_->setWidth(width);
  // The inset adds up to 387, so a viewport 1136 high leaves 749 for the container.
  newsScroll_->setHeight(viewportHeight() - kScrollHeightInset);
  hotspot_->setY(0);
  // The list starts right under the carousel, at 360 within the container's content.
  newsList_->setY(NewsTitleHotspotSprite::HEIGHT);
  sizeList();
}

// Fits the list to its row count and lets the container measure again. Ten rows give 10 * 84 =
// 840, and no data provider gives 0. It relies on each row being exactly kHeight high.
void NewsOfficialScreen::sizeList() {
  if (!newsList_) return;
  const auto& items = newsList_->dataProvider();
  const int rows = items ? items->length() : 0;
  // As high as all its rows: the outer container does the scrolling.
  newsList_->setSize(viewportWidth(), rows * NewsOfficialListItemRenderer::kHeight);
  newsScroll_->readjustLayout();
}

bool NewsOfficialScreen::setList(const VoList<NewsSimpleVO>& value) {
  // Before initialize() there is no list to fill, so the titles are dropped and the caller gets
  // false.
  if (!newsList_) return false;
  if (!value || value->empty()) {
    newsList_->setDataProvider(nullptr);
    sizeList();
    return false;
  }
  newsList_->setDataProvider(collectionOf(value));
  sizeList();
  return true;
}

// A null list leaves the present pictures alone, unlike setList(), where null empties the rows. An
// empty list is passed on and sets the page count to 0.
void NewsOfficialScreen::setAdImgList(const VoList<AdimgVO>& value) {
  if (!value || !hotspot_ || !hotspot_->homeImageList()) return;
  hotspot_->homeImageList()->setDataProvider(collectionOf(value));
  hotspot_->pageIndicator()->setPageCount(int(value->size()));
  hotspot_->invalidate();
}

void NewsOfficialScreen::onRowTapped(display::Event& e) {
  auto vo = e.data().get("item").as<NewsSimpleVO>();
  // An event without a news item opens nothing and leaves the hand-off as it was.
  if (!vo) return;
  auto& locator = NewsModelLocator::getInstance();
  locator.newsItemObj.set("aid", Value(vo->aid));
  locator.newsItemObj.set("title", Value(AssetsManager::getInstance().getLanguage(kDetailTitleId)));
  UIManager::getInstance().showScreen(ScreenName::NEWS_VIDEO_DETAIL_SCREEN, locator.newsItemObj);
}

// The two scrolling directions exclude each other: the one the finger drags stops the other.
void NewsOfficialScreen::onScrollMoves(display::Event&) {
  if (newsScroll_->isDragging()) hotspot_->homeImageList()->stopScrolling();
}

void NewsOfficialScreen::onCarouselMoves(display::Event&) {
  // The test for dragging matters: a carousel that moves without a finger on it, as when it snaps
  // to a page, must not halt the vertical scrolling.
  if (hotspot_->homeImageList()->isDragging()) newsScroll_->stopScrolling();
}

}  // namespace app

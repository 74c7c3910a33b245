/*
 * Shows one article as a head and a body in a single scroll container, and builds the body in
 * pieces as the reader nears its end. Scrolling calls the middle sprite's initContent();
 * initHeight() and updateHeight() then bring the sprite's height in line with its content.
 * updateHeight() marks the data as changed, which makes the next draw() have the container measure
 * again. Leaving the article is decided by the newsBack code in NewsModelLocator, which has to be
 * set before the detail is shown.
 */
#include "app/module/news/NewsVideoDetailScreen.h"

#include <cmath>
#include <span>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/module/news/NewsDetailsMiddleSprite.h"
#include "app/module/news/NewsDetailsTopSprite.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

NewsVideoDetailScreen::NewsVideoDetailScreen() : TabTopScreen(false) {}

NewsVideoDetailScreen::~NewsVideoDetailScreen() = default;

// Maps a back code to a screen and the data it is shown with. Codes outside the enum, such as the
// initial 0, give no target, and goBack() then stays on the article.
std::optional<NewsVideoDetailScreen::BackTarget> NewsVideoDetailScreen::backTarget(int newsBack) {
  switch (newsBack) {
    case NewsModelLocator::BACK_NEWS_HOME:
      // With null data the news home's tabIndex() falls back to 0, the official tab.
      return BackTarget{std::string(ScreenName::NEWS_HOME_SCREEN), Value::null()};
    case NewsModelLocator::BACK_MORE_OFFICIAL:
      return BackTarget{std::string(ScreenName::MORE_NEWS_OFFICIAL_SCREEN), Value::null()};
    case NewsModelLocator::BACK_VIDEO_TAB:
      // The number is a tab index counted from 0, so 1 selects the video tab. It must follow the
      // order of the tabs in NewsHomeScreen.
      return BackTarget{std::string(ScreenName::NEWS_HOME_SCREEN), Value(1)};
    case NewsModelLocator::BACK_VIDEO_LIST:
      return BackTarget{std::string(ScreenName::NEWS_VIDEO_LIST_SCREEN), Value::object({{"catid", 2}})};
    case NewsModelLocator::BACK_ACTIVITY_LIST:
      return BackTarget{std::string(ScreenName::ACTIVTY_LIST_SCREEN), Value::null()};
    case NewsModelLocator::BACK_CARE_CLASSROOM: {
      // The care-classroom list's own back then returns to the application tab.
      auto back = Value::function([](std::span<const Value>) {
        UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN);
        return Value();
      });
      return BackTarget{std::string(ScreenName::NEWS_VIDEO_LIST_SCREEN), Value::object({{"catid", 4}, {"back", back}})};
    }
    default:
      return std::nullopt;
  }
}

void NewsVideoDetailScreen::goBack() {
  if (auto target = backTarget(NewsModelLocator::getInstance().newsBack))
    UIManager::getInstance().showScreen(target->screenId, target->data);
}

void NewsVideoDetailScreen::dispatchBackHandler() { goBack(); }

// The header's back button and dispatchBackHandler() share goBack(), so both lead to the same
// screen.
void NewsVideoDetailScreen::onBackTriggered(display::Event&) { goBack(); }

void NewsVideoDetailScreen::initialize() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &NewsVideoDetailScreen::onBackTriggered);
  shareBtn_ = iconButton("uiImg", "shareIcon");
  addTopHeader(std::string(), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{shareBtn_});

  background_ = std::make_shared<display::Quad>(viewPort.width, viewPort.height, display::rgb(0xFFFFFF));
  // Index 0 puts the white area behind the children already added.
  addChildAt(background_, 0);

  top_ = std::make_shared<NewsDetailsTopSprite>();
  middle_ = std::make_shared<NewsDetailsMiddleSprite>();
  // The body starts directly under the head, at 180, so the offset follows the head's height
  // constant.
  middle_->setY(NewsDetailsTopSprite::aHeight);
  newsList_ = std::make_shared<controls::ScrollContainer>();
  // The middle sprite is given the container it scrolls in before it is added to it as content.
  middle_->setScrollContainer(newsList_);
  newsList_->setClipContent(true);
  newsList_->addContent(top_);
  newsList_->addContent(middle_);
  newsList_->addEventListener(controls::Scroller::SCROLL_COMPLETE, this, &NewsVideoDetailScreen::onScrollComplete);
  newsList_->addEventListener(display::Event::SCROLL, this, &NewsVideoDetailScreen::onScroll);
  addChild(newsList_);
  TabTopScreen::initialize();
}

void NewsVideoDetailScreen::draw() {
  // Read before the base class draws, so the decision further down does not depend on what that
  // call does to the flags.
  const bool dataChanged = isInvalid(INVALIDATION_FLAG_DATA);
  TabTopScreen::draw();
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  newsList_->setY(kHeaderHeight);
  newsList_->setWidth(viewPort.width);
  newsList_->setHeight(viewPort.height - kHeaderHeight - kListBottomGap);
  // The middle area has grown or shrunk: the container measures its content again.
  if (dataChanged) newsList_->readjustLayout();
  // Publishes this screen to the interactive module's locator, and renews the entry at each draw.
  InteractiveModelLocator::getInstance().newsVideoDetailScreen = sharedFromThis();
}

// Gathers a run of height changes into one update, as each call replaces the pending one. With a
// 100 ms delay, calls at 0, 60 and 120 ms lead to a single update at about 220 ms. The timer is
// made on first use; without a scheduler the call does nothing.
void NewsVideoDetailScreen::initHeight() {
  if (!heightTimer_) {
    auto* scheduler = platform::runtime::Runtime::current().scheduler;
    if (!scheduler) return;
    heightTimer_.emplace(*scheduler);
  }
  heightTimer_->replace(kHeightUpdateDelayMs, [this] { updateHeight(); });
}

// Sets the body's height to its content plus the gap kept under it: content of 1500 and a gap of
// 40 give 1540. Without content the old height stays.
void NewsVideoDetailScreen::updateHeight() {
  if (!middle_ || !middle_->hasContent()) return;
  middle_->setHeight(middle_->contentHeight() + NewsModelLocator::getInstance().newsGapHeight);
  invalidate(INVALIDATION_FLAG_DATA);
}

// Runs at each scroll step and does two separate things: it builds more of the body when the built
// part ends within kBandHeights views of the position, and it corrects the height when the end of
// the scroll range is near.
void NewsVideoDetailScreen::onScroll(display::Event&) {
  if (!middle_ || !middle_->hasContent()) return;
  const double position = std::trunc(newsList_->verticalScrollPosition());
  const double view = newsList_->height();
  // Drags that follow each other, or a fling caught by the next finger, never
  // let the article rest; as a list makes its rows while it moves, the body is
  // built ahead during the motion too.
  const auto& body = middle_->textAndImg();
  if (body && !body->isLoadComplete() && middle_->contentHeight() <= position + TextAndImageSprite::kBandHeights * view)
    middle_->initContent();
  // The height's 100 ms wait restarts with every piece, so during such a run it
  // never ends: close to the end of what the container measures, it follows now.
  const double wanted = middle_->contentHeight() + NewsModelLocator::getInstance().newsGapHeight;
  // Skips the wait only when the body is too short and less than one view is left to scroll. With
  // a view of 900, a maximum of 2000 and a position of 1200, 800 remain, so the height is updated
  // at once.
  if (middle_->height() < wanted && newsList_->maxVerticalScrollPosition() - position < view) updateHeight();
}

// Once the motion has ended, builds further if the content does not reach two views past the
// scroll position. At position 1000 with a view of 900, that is content of up to 2800, which keeps
// about one view ready below the visible one.
void NewsVideoDetailScreen::onScrollComplete(display::Event&) {
  if (!middle_ || !middle_->hasContent()) return;
  const double position = std::trunc(newsList_->verticalScrollPosition());
  if (middle_->contentHeight() <= position + 2 * newsList_->height()) middle_->initContent();
}

}  // namespace app

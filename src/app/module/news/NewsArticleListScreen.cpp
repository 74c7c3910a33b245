/*
 * Builds a header with a back button over a list of VideoListItemRenderer rows. Header button and
 * hardware key meet in back(), which each subclass defines.
 */
#include "app/module/news/NewsArticleListScreen.h"

#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/news/VideoListItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

NewsArticleListScreen::NewsArticleListScreen(std::string titleTextId)
    : TabTopScreen(false), title_(AssetsManager::getInstance().getLanguage(titleTextId)) {}

NewsArticleListScreen::~NewsArticleListScreen() = default;

// Once the header exists its text is the answer; until then title_ is.
std::string NewsArticleListScreen::title() const { return _topHeader ? _topHeader->title() : title_; }

void NewsArticleListScreen::setTitle(const std::string& title) {
  // Stored even without a header, because initialize() builds the header from title_.
  title_ = title;
  if (_topHeader) _topHeader->setTitle(title);
}

void NewsArticleListScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &NewsArticleListScreen::onBackTriggered);
  addTopHeader(title_, std::vector<DisplayObjectPtr>{backBtn_});
  addList(nullptr, [] { return std::make_shared<VideoListItemRenderer>(); }, nullptr, true);
  TabTopScreen::initialize();
}

void NewsArticleListScreen::onBackTriggered(display::Event&) { back(); }

}  // namespace app

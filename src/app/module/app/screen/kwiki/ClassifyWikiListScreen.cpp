/*
 * Sets up a list under a header with a back button; it loads no entries itself. initSprite makes
 * the list, initialize puts it on display and draw fits it to the room left by the header. The
 * button and dispatchBackHandler share one way out.
 */
#include "app/module/app/screen/kwiki/ClassifyWikiListScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/view/kwiki/WikiListItemRenderer.h"

namespace app {

namespace display = platform::display;

ClassifyWikiListScreen::ClassifyWikiListScreen() : TabTopScreen(false) {}

ClassifyWikiListScreen::~ClassifyWikiListScreen() = default;

void ClassifyWikiListScreen::initSprite() {
  _list = std::make_shared<BaseList>(true);
  _list->setItemRendererFactory([] { return std::make_shared<WikiListItemRenderer>(); });
}

void ClassifyWikiListScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &ClassifyWikiListScreen::onBack);
  // The title is empty at this point because neither a category nor a keyword is known here.
  addTopHeader(std::string(), std::vector<DisplayObjectPtr>{backBtn_});
  addChild(_list);
  TabTopScreen::initialize();
}

void ClassifyWikiListScreen::draw() {
  TabTopScreen::draw();
  if (!_list) return;
  _list->setY(kHeaderHeight);
  _list->setWidth(viewportWidth());
  // The list starts kHeaderHeight down, so the same amount comes off its height; otherwise its
  // last rows would lie below the viewport.
  _list->setHeight(viewportHeight() - kHeaderHeight);
}

void ClassifyWikiListScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::WIKI_TAB_SCREEN); }

void ClassifyWikiListScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

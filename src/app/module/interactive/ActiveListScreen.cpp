/*
 * Makes its list in initSprite but adds it to the screen only in initialize, after the header, so
 * that the list can be set up before it is shown. draw then fits it to the viewport below the
 * header. The back icon ends in dispatchBackHandler, the same function that overrides the base
 * class's back handling, so both ways lead to one screen.
 */
#include "app/module/interactive/ActiveListScreen.h"

#include "app/core/UIManager.h"
#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/ActiveLatestScreen.h"
#include "app/module/interactive/DriverActiveListItemRenderer.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"
#include "platform/controls/VerticalLayout.h"

namespace app {

namespace display = platform::display;

ActiveListScreen::ActiveListScreen() = default;

ActiveListScreen::~ActiveListScreen() = default;

void ActiveListScreen::initSprite() {
  _list = std::make_shared<BaseList>(true);
  _list->setLayout(ActiveLatestScreen::wholeLayout());
  _list->setItemRendererFactory([] { return std::make_shared<DriverActiveListItemRenderer>(); });
  _list->setIsSelectable(false);
}

void ActiveListScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &ActiveListScreen::onBackTriggered);
  addTopHeader(AssetsManager::getInstance().getLanguage(kTitleTextId),
               std::vector<DisplayObjectPtr>{backBtn_});
  addChild(_list);
  TabScreen::initialize();
}

void ActiveListScreen::draw() {
  TabScreen::draw();
  if (!_list) return;
  _list->setY(kHeaderHeight);
  _list->setWidth(viewportWidth());
  // The list starts under the header and gives up the room of both bars: a viewport 1000 high
  // leaves it 1000 - 177 = 823.
  _list->setHeight(viewportHeight() - kRoomAround);
}

void ActiveListScreen::dispatchBackHandler() {
  // The target is read at the moment of going back, so interactiveVO must hold a record by then,
  // and the current one decides where back leads.
  UIManager::getInstance().showScreen(InteractiveModelLocator::getInstance().interactiveVO->screenID);
}

void ActiveListScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

}  // namespace app

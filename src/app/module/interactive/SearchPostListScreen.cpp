/*
 * Shows the found threads in a list below the header and leads on from there: a chosen thread
 * opens in the details screen, and back goes to the interactive screen. initSprite makes the list,
 * while draw only places and sizes it.
 */
#include "app/module/interactive/SearchPostListScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/NoteListItemRenderer.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"

namespace app {

namespace display = platform::display;

SearchPostListScreen::SearchPostListScreen() : TabTopScreen(false) {}

SearchPostListScreen::~SearchPostListScreen() = default;

void SearchPostListScreen::initSprite() {
  // initialize calls this again, so the check keeps a list that already exists, along with what
  // its mediator has bound to it.
  if (!_list) addList(nullptr, [] { return std::make_shared<NoteListItemRenderer>(); });
}

void SearchPostListScreen::initialize() {
  initSprite();
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &SearchPostListScreen::onBackTriggered);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_});
  TabTopScreen::initialize();
}

void SearchPostListScreen::draw() {
  TabTopScreen::draw();
  if (_list) {
    _list->setY(kHeaderHeight);
    _list->setHeight(viewportHeight() - kHeaderHeight);
  }
}

void SearchPostListScreen::openThread(std::int32_t tid) {
  // The thread travels in the shared record, not in the screen's data, so tid must be set before
  // the details screen is shown.
  InteractiveModelLocator::getInstance().interactiveVO->tid = tid;
  // Names the results screen instead of capturing it; the guard ties the function to this screen's
  // lifetime.
  const auto back = platform::runtime::Value::function(platform::base::guard(lifetime(), [](std::span<const Value>) {
    UIManager::getInstance().showScreen(ScreenName::SEARCHPOST_LIST_SCREEN);
    return Value();
  }));
  UIManager::getInstance().showScreen(ScreenName::BBS_DETAILS_SCREEN, Value::object({{"back", back}}));
}

void SearchPostListScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_SCREEN); }

void SearchPostListScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

}  // namespace app

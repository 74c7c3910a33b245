/*
 * Sets up a back-button header and a list of driver-group rows, and leads back to MY_SCREEN. It
 * loads nothing itself: the mediator sets the list's data and records in the screen whose rows
 * they are.
 */
#include "app/module/my/MyCircleScreen.h"

#include "app/core/MainConfigManager.h"
#include "app/core/UIManager.h"
#include "app/core/mainconfig/MyConfig.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/DriverGroupListItemRenderer.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

MyCircleScreen::MyCircleScreen() : TabTopScreen(false) { MainConfigManager::getInstance().addConfig<MyConfig>(); }

MyCircleScreen::~MyCircleScreen() = default;

void MyCircleScreen::initSprite() {
  // The factory makes a new renderer on each call, so no two rows share one.
  addList(nullptr, [] { return std::make_shared<DriverGroupListItemRenderer>(); });
}

void MyCircleScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &MyCircleScreen::onBackTriggered);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_});
  TabTopScreen::initialize();
}

void MyCircleScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::MY_SCREEN); }

void MyCircleScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

}  // namespace app

/*
 * Builds a titled header with a back button and leads back to MY_SCREEN.
 */
#include "app/module/my/LoginScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

LoginScreen::LoginScreen() : TabTopScreen(false) {}

LoginScreen::~LoginScreen() = default;

void LoginScreen::initialize() {
  // Made before the header, which takes the button in its list.
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &LoginScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_});
  TabTopScreen::initialize();
}

void LoginScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::MY_SCREEN); }

// Goes through dispatchBackHandler, so a changed target there applies to the button too.
void LoginScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

/*
 * Provides an empty scroll container under a header with a back button. initSprite has to make the
 * container before initialize adds it, and the entry's content is put in from outside.
 */
#include "app/module/app/screen/kwiki/KwikiDocScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

namespace display = platform::display;

KwikiDocScreen::KwikiDocScreen() : TabTopScreen(false) {}

KwikiDocScreen::~KwikiDocScreen() = default;

void KwikiDocScreen::initSprite() { _scroll = std::make_shared<platform::controls::ScrollContainer>(); }

void KwikiDocScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &KwikiDocScreen::onBack);
  // kTitle heads the screen until an entry's own title takes its place.
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_});
  // The base places the container under the header, the viewport's width and the rest of its height.
  addChild(_scroll);
  TabTopScreen::initialize();
}

void KwikiDocScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::WIKI_TAB_SCREEN); }

// Going through dispatchBackHandler keeps the destination in one place for both ways back.
void KwikiDocScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

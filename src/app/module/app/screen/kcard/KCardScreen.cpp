#include "app/module/app/screen/kcard/KCardScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardApplyScreen.h"
#include "app/module/app/screen/kcard/KCardIntroScreen.h"
#include "app/module/app/screen/kcard/MyKCardScreen.h"
#include "app/themes/AssetsManager.h"

namespace app {

namespace display = platform::display;

KCardScreen::KCardScreen() : BannerTabScreen(kBannerPath) {
  auto& assets = AssetsManager::getInstance();
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage("10000086"), std::string(ScreenName::KCARD_INTRODUCTION_SCREEN),
                      ScreenClass::of<KCardIntroScreen>(), false),
      TabScreenDataVO(assets.getLanguage("10000087"), std::string(ScreenName::MY_KCARD_SCREEN),
                      ScreenClass::of<MyKCardScreen>(), false),
      TabScreenDataVO(assets.getLanguage("10000088"), std::string(ScreenName::KCARD_APPLY_SCREEN),
                      ScreenClass::of<KCardApplyScreen>(), false)};
}

KCardScreen::~KCardScreen() = default;

void KCardScreen::initialize() {
  AppModelLocator::getInstance().kCardScreen = std::static_pointer_cast<KCardScreen>(sharedFromThis());
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &KCardScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &KCardScreen::onBack);
  addTopHeader(AssetsManager::getInstance().getLanguage(kTitleId), std::vector<DisplayObjectPtr>{backBtn_},
               std::vector<DisplayObjectPtr>{homeBtn_});
  addEventListener(display::Event::ADDED_TO_STAGE, this, &KCardScreen::onAddedToStage);
  BannerTabScreen::initialize();
}

void KCardScreen::onAddedToStage(display::Event& event) {
  // Only the screen's own arrival counts, not a tab's arriving inside it.
  if (event.target() != this) return;
  selectionDue_ = true;
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void KCardScreen::initSelect() {
  if (!selectionDue_) return;
  selectionDue_ = false;
  _btnGroup->setSelectedIndex(-1);
  if (!changeHandlerAttached_) {
    changeHandlerAttached_ = true;
    _btnGroup->addEventListener(display::Event::CHANGE, this, &KCardScreen::btnGroup_changeHandler);
  }
  const Value shown = data();
  _btnGroup->setSelectedIndex(shown.isObject() && shown.has("mykcard") ? kMyCardTab : kIntroTab);
}

void KCardScreen::btnGroup_changeHandler(display::Event& event) { BannerTabScreen::btnGroup_changeHandler(event); }

void KCardScreen::applyBackHandler() {
  if (_btnGroup) _btnGroup->setSelectedIndex(kMyCardTab);
}

void KCardScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void KCardScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

/*
 * Sets up the card page: three tabs from the constructor, the header buttons, and two forms added
 * straight to the navigator. Arriving on the stage marks a tab selection as due, and initSelect()
 * carries it out once. Tabs are shown by changing the button group's index, forms by clearing that
 * index and calling the navigator directly.
 */
#include "app/module/app/screen/kcard/KCardScreen.h"

#include "app/core/ScreenManager.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardActivatingScreen.h"
#include "app/module/app/screen/kcard/KCardApplyScreen.h"
#include "app/module/app/screen/kcard/KCardIntroScreen.h"
#include "app/module/app/screen/kcard/KCardReplacementScreen.h"
#include "app/module/app/screen/kcard/MyKCardScreen.h"
#include "app/themes/AssetsManager.h"

namespace app {

namespace display = platform::display;

KCardScreen::KCardScreen() : BannerTabScreen(kBannerPath) {
  auto& assets = AssetsManager::getInstance();
  // The order must match kIntroTab, kMyCardTab and kApplyTab, which select these entries by index.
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
  // Set before the base initializes, so that tabs created from then on can find the card screen,
  // as the introduction does to set the area's height. sharedFromThis() needs an owning
  // shared_ptr, so this cannot move to the constructor.
  AppModelLocator::getInstance().kCardScreen = std::static_pointer_cast<KCardScreen>(sharedFromThis());
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &KCardScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &KCardScreen::onBack);
  addTopHeader(AssetsManager::getInstance().getLanguage(kTitleId), std::vector<DisplayObjectPtr>{backBtn_},
               std::vector<DisplayObjectPtr>{homeBtn_});
  addEventListener(display::Event::ADDED_TO_STAGE, this, &KCardScreen::onAddedToStage);
  // Comes before the addScreen() calls, which need the navigator to exist.
  BannerTabScreen::initialize();
  // The two forms sit in the tab area too, each made on its first show and kept.
  auto& screens = ScreenManager::getInstance();
  _navigator->addScreen(std::string(ScreenName::KCARD_ACTIVATING_SCREEN),
                        std::make_shared<BaseScreenNavigatorItem>(
                            screens.generateScreen(ScreenClass::of<KCardActivatingScreen>(), false)));
  _navigator->addScreen(std::string(ScreenName::KCARD_REPLACEMENT_SCREEN),
                        std::make_shared<BaseScreenNavigatorItem>(
                            screens.generateScreen(ScreenClass::of<KCardReplacementScreen>(), false)));
}

void KCardScreen::onAddedToStage(display::Event& event) {
  // Only the screen's own arrival counts, not a tab's arriving inside it.
  if (event.target() != this) return;
  selectionDue_ = true;
  // Before initialization no layout is asked for; selectionDue_ simply stays set for the first
  // initSelect().
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void KCardScreen::initSelect() {
  if (!selectionDue_) return;
  selectionDue_ = false;
  // Cleared first, so that selecting the tab shown last time still counts as a change and shows it
  // again. On the first show the handler is not attached yet, so this clearing does not reach it.
  _btnGroup->setSelectedIndex(-1);
  // The flag keeps later shows from adding the handler again.
  if (!changeHandlerAttached_) {
    changeHandlerAttached_ = true;
    _btnGroup->addEventListener(display::Event::CHANGE, this, &KCardScreen::btnGroup_changeHandler);
  }
  const Value shown = data();
  // The key's presence decides, whatever its value; data that is no object opens the introduction.
  _btnGroup->setSelectedIndex(shown.isObject() && shown.has("mykcard") ? kMyCardTab : kIntroTab);
}

void KCardScreen::btnGroup_changeHandler(display::Event& event) { BannerTabScreen::btnGroup_changeHandler(event); }

// Coming from a form, the index is -1, so selecting the card's tab is a change and leads away from
// the form. Before the buttons exist the call does nothing.
void KCardScreen::applyBackHandler() {
  if (_btnGroup) _btnGroup->setSelectedIndex(kMyCardTab);
}

// Other ids are ignored, as are calls before the tab area exists. The index is cleared before the
// form is shown, so the change handler has already run when the form comes up.
void KCardScreen::showForm(std::string_view id) {
  if (id != ScreenName::KCARD_ACTIVATING_SCREEN && id != ScreenName::KCARD_REPLACEMENT_SCREEN) return;
  if (!_btnGroup || !_navigator) return;
  _btnGroup->setSelectedIndex(-1);
  _navigator->showScreenWithData(std::string(id));
}

// Back and home both end here through onBack().
void KCardScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void KCardScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

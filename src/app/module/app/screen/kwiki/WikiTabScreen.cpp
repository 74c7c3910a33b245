/*
 * Declares three tabs and surrounds them with a header, a banner and a search bar. The constructor
 * fills screenVector, and initialize sets overBanner before handing over to the base, which works
 * from both. Afterwards draw places the bar, and initSelect passes on to the base only once.
 */
#include "app/module/app/screen/kwiki/WikiTabScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/screen/kwiki/ClassifyWikiScreen.h"
#include "app/module/app/screen/kwiki/ImageWikiScreen.h"
#include "app/module/app/screen/kwiki/SplendidWordsScreen.h"
#include "app/module/app/view/kwiki/TopSearchbar.h"

namespace app {

namespace display = platform::display;

WikiTabScreen::WikiTabScreen() : BannerTabScreen(kBannerPath) {
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO("精彩词条", std::string(ScreenName::SPLENDIDWORDS_SCREEN), ScreenClass::of<SplendidWordsScreen>(), false),
      TabScreenDataVO("百科分类", std::string(ScreenName::CLASSIFYWIKI_SCREEN), ScreenClass::of<ClassifyWikiScreen>(), false),
      TabScreenDataVO("图片百科", std::string(ScreenName::IMAGEWIKI_SCREEN), ScreenClass::of<ImageWikiScreen>(), false)};
}

WikiTabScreen::~WikiTabScreen() = default;

void WikiTabScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &WikiTabScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  // Home shares the back handler, so both buttons lead to the same screen.
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &WikiTabScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});

  searchBar_ = std::make_shared<TopSearchbar>(viewportWidth());
  // Set ahead of the base's initialize, so that the bar is known when the base sets up the page.
  overBanner = {searchBar_};
  BannerTabScreen::initialize();
}

void WikiTabScreen::draw() {
  BannerTabScreen::draw();
  // Follows the base's draw so that this position is the last one set.
  if (searchBar_) searchBar_->setPosition(kSearchBarX, kSearchBarY);
}

void WikiTabScreen::initSelect() {
  if (tabChosen_) return;
  // Raised before the call, so a repeated call from within the base's selection would return at
  // once.
  tabChosen_ = true;
  BannerTabScreen::initSelect();
}

void WikiTabScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void WikiTabScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

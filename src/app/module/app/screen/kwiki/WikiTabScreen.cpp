#include "app/module/app/screen/kwiki/WikiTabScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/app/screen/kwiki/ClassifyWikiScreen.h"
#include "app/module/app/screen/kwiki/ImageWikiScreen.h"
#include "app/module/app/screen/kwiki/SplendidWordsScreen.h"
#include "app/module/app/view/kwiki/TopSearchbar.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

WikiTabScreen::WikiTabScreen() : TabTopScreen(false) {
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
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &WikiTabScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});

  banner_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "grussbg"));
  banner_->setTouchable(false);
  banner_->setHeight(kBannerHeight);
  searchBar_ = std::make_shared<TopSearchbar>(viewportWidth());
  addScrollContainer({banner_, searchBar_});
  TabTopScreen::initialize();
  // The strip and the tabs scroll with the banner, as one page.
  _scroll->addContent(_btnLayer);
  _scroll->addContent(_navigator);

  // The club's own banner takes the placeholder's box when it arrives.
  std::weak_ptr<display::Image> banner = banner_;
  ResoucesManager::getInstance().setData(
      [banner](const std::shared_ptr<display::Texture>& texture) {
        auto image = banner.lock();
        if (!image || !texture) return;
        const double w = image->width(), h = image->height();
        image->setTexture(texture);
        image->setWidth(w);
        image->setHeight(h);
      },
      kBannerPath);
}

void WikiTabScreen::draw() {
  TabTopScreen::draw();
  if (searchBar_) searchBar_->setPosition(kSearchBarX, kSearchBarY);
}

void WikiTabScreen::initScreenButtonDraw() {
  const double width = viewportWidth();
  // The banner spans the viewport, its height scaled with its width; the strip lies under it.
  if (banner_ && banner_->width() > 0 && banner_->width() != width) {
    const double scale = width / banner_->width();
    banner_->setWidth(width);
    banner_->setHeight(banner_->height() * scale);
  }
  const auto& tabs = buttons();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabs[i]->validate();
    tabs[i]->setWidth(width / double(tabs.size()));
    tabs[i]->setX(std::trunc(width / double(tabs.size())) * double(i));
  }
  const double bannerBottom = banner_ ? banner_->y() + banner_->height() : 0;
  _btnLayer->setX(0);
  _btnLayer->setY(bannerBottom);
  _navigator->setX(0);
  _navigator->setY(bannerBottom + _btnLayer->height());
  _navigator->setWidth(width);
  // Each tab sizes its own content from where the navigator lies.
  _navigator->setHeight(std::max(0.0, viewportHeight() - _navigator->y() - 77));
  initSelect();
}

void WikiTabScreen::initSelect() {
  if (tabChosen_) return;
  tabChosen_ = true;
  TabTopScreen::initSelect();
}

void WikiTabScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

void WikiTabScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

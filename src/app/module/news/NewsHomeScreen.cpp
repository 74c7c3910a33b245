#include "app/module/news/NewsHomeScreen.h"

#include <cmath>

#include "app/core/MainConfigManager.h"
#include "app/core/mainconfig/NewsConfig.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/TopHeader.h"
#include "app/module/news/NewsActivityScreen.h"
#include "app/module/news/NewsOfficialScreen.h"
#include "app/module/news/NewsVideoScreen.h"
#include "app/themes/AssetsManager.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

NewsHomeScreen::NewsHomeScreen() : TabTopScreen(true) {
  // Before the home reaches the stage, so that it and its pages are mediated from their first show.
  MainConfigManager::getInstance().addConfig<NewsConfig>();
  auto& assets = AssetsManager::getInstance();
  // The styled buttons draw their own faces; the labels only name the tabs.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(assets.getLanguage("15000001"), std::string(ScreenName::NEWS_OFFICIAL_SCREEN),
                      ScreenClass::of<NewsOfficialScreen>(), true, std::string(MyTheme::NEWS_OFFICIAL_BTN)),
      TabScreenDataVO(assets.getLanguage("15000002"), std::string(ScreenName::NEWS_VIDEO_SCREEN),
                      ScreenClass::of<NewsVideoScreen>(), true, std::string(MyTheme::NEWS_VIDEO_BTN)),
      TabScreenDataVO(assets.getLanguage("15000010"), std::string(ScreenName::NEWS_ACTIVITY_SCREEN),
                      ScreenClass::of<NewsActivityScreen>(), true, std::string(MyTheme::NEWS_ACTIVITY_BTN)),
  };
}

void NewsHomeScreen::initialize() {
  auto logo = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", "newstopIcon"));
  addTopHeader(std::string(), std::vector<DisplayObjectPtr>{logo});
  TabTopScreen::initialize();
}

void NewsHomeScreen::draw() {
  TabTopScreen::draw();
  // The pages reach down to the bottom of the viewport; the bottom bar lies over them.
  if (_navigator) _navigator->setHeight(viewportHeight() - _navigator->y());
}

void NewsHomeScreen::setData(platform::runtime::Value data) {
  TabTopScreen::setData(std::move(data));
  if (isInitialized()) invalidate(INVALIDATION_FLAG_LAYOUT);
}

int NewsHomeScreen::tabIndex() const {
  const auto value = data();
  if (!value.isNumber()) return 0;
  const double index = value.toNumber();
  return index >= 0 && index < kTabCount && std::floor(index) == index ? int(index) : 0;
}

void NewsHomeScreen::initSelect() {
  _btnGroup->setSelectedIndex(-1);
  // Adding the base's handler again is a no-op when it is attached already.
  _btnGroup->addEventListener(display::Event::CHANGE, static_cast<TabTopScreen*>(this),
                              &NewsHomeScreen::btnGroup_changeHandler);
  _btnGroup->setSelectedIndex(tabIndex());
}

}  // namespace app

/*
 * Builds the header and the four picture tabs and lets the shared hand-off record choose the tab.
 * On a show, setData() stores the record, the frame asks tabToSelect() for an index, and its
 * change handler reports the result to tabSelected(), which switches the search button. A caller
 * must therefore set the record's backIndex before it shows this screen.
 */
#include "app/module/interactive/InteractiveScreen.h"

#include "app/core/MainConfigManager.h"
#include "app/core/mainconfig/CommunityConfig.h"
#include "app/enum/ScreenName.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/DriveBBSScreen.h"
#include "app/module/interactive/DriverActiveScreen.h"
#include "app/module/interactive/DriverGroupScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/MallScreen.h"
#include "app/module/interactive/SearchPostScreen.h"
#include "app/themes/AssetsManager.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

// The order of the tabs gives backIndex its meaning: 0 is the forum, 1 the groups, 2 the mall and
// 3 the activities. Moving the forum also means changing kForumTab.
InteractiveScreen::InteractiveScreen() {
  // Start-up installed it already (the "my" tab reaches the forum's editor first); this one is ignored.
  MainConfigManager::getInstance().addConfig<CommunityConfig>();
  // The buttons are pictures drawn by their styles and carry no text.
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO("", std::string(ScreenName::INTERACTIVE_DRIVERBBS_SCREEN), ScreenClass::of<DriveBBSScreen>(),
                      false, std::string(MyTheme::HEADER_DRIVERBBS)),
      TabScreenDataVO("", std::string(ScreenName::INTERACTIVE_DRIVERGROUP_SCREEN),
                      ScreenClass::of<DriverGroupScreen>(), false, std::string(MyTheme::HEADER_DRIVERGROUP)),
      TabScreenDataVO("", std::string(ScreenName::INTERACTIVE_MALL_SCREEN), ScreenClass::of<MallScreen>(), false,
                      std::string(MyTheme::HEADER_MALL)),
      TabScreenDataVO("", std::string(ScreenName::INTERACTIVE_DRIVERACTIVE_SCREEN),
                      ScreenClass::of<DriverActiveScreen>(), false, std::string(MyTheme::HEADER_DRVERACTIVE)),
  };
}

void InteractiveScreen::initialize() {
  auto title = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", "activityTitle"));
  title->setName("activityTitle");
  searchBtn_ = getHeaderBtnByName(TopHeader::SEARCH_BTN);
  searchBtn_->setName("searchBtn");
  // Hidden until the forum tab is selected.
  searchBtn_->setVisible(false);
  searchBtn_->addEventListener(display::Event::TRIGGERED, this, &InteractiveScreen::onSearchTriggered);
  addTopHeader(std::string(), std::vector<DisplayObjectPtr>{title}, std::vector<DisplayObjectPtr>{searchBtn_});
  // The base class runs last, so the search button exists by the time a first tab is selected.
  InteractiveTabFrame::initialize();
}

void InteractiveScreen::onSearchTriggered(display::Event&) { SearchPostScreen::show("", kSearchTitle); }

void InteractiveScreen::setData(platform::runtime::Value) {
  InteractiveTabFrame::setData(platform::runtime::Value(InteractiveModelLocator::getInstance().interactiveVO));
}

std::shared_ptr<InteractiveVO> InteractiveScreen::record() const {
  // Before the first setData() there is no stored record; the locator's own is used instead, so
  // callers need no null check.
  if (auto vo = data().as<InteractiveVO>()) return vo;
  return InteractiveModelLocator::getInstance().interactiveVO;
}

// The frame checks the range: with four tabs, a backIndex of 4 or -1 selects tab 0.
int InteractiveScreen::tabToSelect() const { return record()->backIndex; }

// The frame also reports -1 when the selection is cleared, which hides the button until the forum
// is selected again.
void InteractiveScreen::tabSelected(int index) {
  if (searchBtn_) searchBtn_->setVisible(index == kForumTab);
}

}  // namespace app

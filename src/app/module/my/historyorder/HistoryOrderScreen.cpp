/*
 * Sets up a two-tab screen whose tabs share one page class and differ by screen id, which the
 * page's mediator reads to choose the request. The constructor fills the tab list, initialize adds
 * the header before the base class initializes, and initSelect lets the base choose a tab once in
 * the screen's life.
 */
#include "app/module/my/historyorder/HistoryOrderScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/module/my/historyorder/HistoryOrderDetailsScreen.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

HistoryOrderScreen::HistoryOrderScreen() {
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(kMonthTab, std::string(ScreenName::MONTH_ORDER_SCREEN),
                      ScreenClass::of<HistoryOrderDetailsScreen>(), false),
      TabScreenDataVO(kOlderTab, std::string(ScreenName::AGOMONTH_ORDER_SCREEN),
                      ScreenClass::of<HistoryOrderDetailsScreen>(), false),
  };
}

HistoryOrderScreen::~HistoryOrderScreen() = default;

void HistoryOrderScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &HistoryOrderScreen::onBack);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_});
  TabScreen::initialize();
}

void HistoryOrderScreen::initSelect() {
  // Only the first layout selects the first tab; later ones keep the member's tab.
  if (tabChosen_) return;
  // Set before the base call, so that initSelect called again from within it returns at once.
  tabChosen_ = true;
  TabScreen::initSelect();
}

void HistoryOrderScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::MY_SCREEN); }

void HistoryOrderScreen::onBack(display::Event&) { dispatchBackHandler(); }

}  // namespace app

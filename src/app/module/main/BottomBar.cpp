/*
 * Fills a tab bar from a fixed table and turns each change of its selection into a request to show
 * a screen. The screen id travels inside the item's data field, so the change handler reads it
 * back from the selected item and needs no lookup by index.
 */
#include "app/module/main/BottomBar.h"

#include <array>
#include <string_view>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/themes/AssetsManager.h"
#include "platform/display/Image.h"

namespace app {
namespace {

using platform::runtime::Value;

struct Tab {
  std::string_view screen;
  std::string_view icon;
};

constexpr std::array<Tab, 4> kTabs{{
    {ScreenName::NEWS_HOME_SCREEN, "btm-zixun"},
    {ScreenName::INTERACTIVE_SCREEN, "btm-hudong"},
    {ScreenName::APPLICATION_SCREEN, "btm-yingyong"},
    {ScreenName::MY_SCREEN, "btm-wode"},
}};

}  // namespace

void BottomBar::initialize() {
  tabBar_ = std::make_shared<BaseTabBar>();
  std::vector<Value> items;
  for (const Tab& tab : kTabs) {
    Value item = Value::object({{"label", ""}, {"data", std::string(tab.screen)}});
    // The labels are empty, so a tab whose texture is not found goes in with neither text nor
    // icon.
    if (auto icon = AssetsManager::getInstance().getTexture("mainIcon", tab.icon))
      item.set("defaultIcon", Value(std::make_shared<platform::display::Image>(icon)));
    items.push_back(std::move(item));
  }
  tabBar_->setDataProvider(std::move(items));
  // Cleared before the listener is added, so starting without a selection cannot reach onChange
  // and open a screen.
  tabBar_->setSelectedIndex(-1);
  tabBar_->addEventListener(platform::display::Event::CHANGE, this, &BottomBar::onChange);
  addChild(tabBar_);
}

void BottomBar::draw() {
  const double width = Data::getInstance().screenData.viewPort().width;
  tabBar_->setSize(width, kHeight);
  tabBar_->validate();
  setSizeInternal(width, kHeight);
}

void BottomBar::onChange(platform::display::Event&) {
  const Value item = tabBar_->selectedItem();
  // A change that leaves no item selected carries no screen id and shows nothing.
  if (!item.isObject()) return;
  UIManager::getInstance().showScreen(item.get("data").toString());
}

}  // namespace app

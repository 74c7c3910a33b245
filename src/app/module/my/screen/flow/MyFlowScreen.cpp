#include "app/module/my/screen/flow/MyFlowScreen.h"

#include <vector>

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseList.h"
#include "app/expand/IconButton.h"
#include "app/expand/TabScreen.h"
#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/InteractiveVO.h"
#include "app/module/my/view/flow/AddFlowInfoPanel.h"
#include "app/module/my/view/flow/MyFlowListItemRenderer.h"

namespace app {

namespace display = platform::display;

namespace {
// The interactive tab's outer tab that holds the mall.
constexpr std::int32_t kMallTab = 2;
}  // namespace

MyFlowScreen::MyFlowScreen() : TabTopScreen(true) {}

MyFlowScreen::~MyFlowScreen() = default;

void MyFlowScreen::setData(Value data) {
  const Value back = data.get("back");
  back_ = back.isFunction() ? back : Value();
  TabTopScreen::setData(std::move(data));
}

void MyFlowScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &MyFlowScreen::onBack);
  shopBtn_ = iconButton("mainIcon", kShopIcon);
  shopBtn_->addEventListener(display::Event::TRIGGERED, this, &MyFlowScreen::onShop);
  addBtn_ = iconButton("mainIcon", kAddIcon);
  addBtn_->addEventListener(display::Event::TRIGGERED, this, &MyFlowScreen::onAdd);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_},
               std::vector<DisplayObjectPtr>{shopBtn_, addBtn_});
  addList(nullptr, [] { return std::make_shared<MyFlowListItemRenderer>(); });
  // Each row answers its own taps: the list never shows a selected row.
  _list->setIsSelectable(false);
  TabTopScreen::initialize();
}

void MyFlowScreen::draw() {
  TabTopScreen::draw();
  if (_list) _list->setHeight(viewportHeight() - kHeaderHeight - TabScreen::BOTTOM_HEIGHT);
}

void MyFlowScreen::dispatchBackHandler() {
  // A copy: the action may show this screen again with a new one.
  const Value back = back_;
  if (back.isFunction()) {
    back.call({});
    return;
  }
  UIManager::getInstance().showScreen(ScreenName::MY_SCREEN);
}

void MyFlowScreen::onBack(display::Event&) { dispatchBackHandler(); }

void MyFlowScreen::onShop(display::Event&) {
  auto& locator = InteractiveModelLocator::getInstance();
  // Only the outer tab changes: the inner tab and the picker row stay as the member left them.
  locator.interactiveVO->backIndex = kMallTab;
  UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_SCREEN, Value(locator.interactiveVO));
}

void MyFlowScreen::onAdd(display::Event&) {
  AddFlowInfoPanel::show("", kPanelTitle, 0, "", "", AddFlowInfoPanel::Flags{kChangeFlag, kDeleteFlag}, nullptr,
                         nullptr, "center");
}

}  // namespace app

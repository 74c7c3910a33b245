/*
 * Shows the category tiles as a list and turns a tap on one into a showDetail call carrying the
 * tile's `type`. initialize builds the list and hooks its CHANGE event; draw sizes it and passes
 * the fixed height to the parent. The tab is reached through a weak reference in AppModelLocator,
 * so both places that use it lock it first and do nothing when it is gone.
 */
#include "app/module/app/screen/icar/account/AccountListScreen.h"

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/MyAccountListScreen.h"
#include "app/module/app/view/icar/account/AccountListItemRanderer.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

AccountListScreen::AccountListScreen() = default;

AccountListScreen::~AccountListScreen() = default;

void AccountListScreen::initialize() {
  _list = std::make_shared<BaseList>();
  _list->setName("tiles");
  _list->setItemRendererFactory([] { return std::make_shared<AccountListItemRanderer>(); });
  auto layout = std::make_shared<controls::TiledRowsLayout>();
  layout->setUseSquareTiles(false);
  layout->setGap(kGap);
  _list->setLayout(layout);
  addChild(_list);
  _list->addEventListener(display::Event::CHANGE, this, &AccountListScreen::onListChange);
  BaseScreen::initialize();
}

void AccountListScreen::draw() {
  BaseScreen::draw();
  if (!_list) return;
  // The inset comes off both sides, so a viewport 640 wide gives a list of 600. Below the top
  // inset of 20 the list ends at 20 + 780 = 800, which is kHeight; change these constants
  // together.
  const double width = Data::getInstance().screenData.viewPort().width;
  _list->setPosition(kInset, kInset);
  _list->setSize(width - 2 * kInset, kListHeight);
  if (auto* container = dynamic_cast<controls::Control*>(parent())) container->setHeight(kHeight);
  // Later draws leave the tab's height alone, so a height it has been given in the meantime stays.
  if (!laidOut_) {
    laidOut_ = true;
    if (auto tab = AppModelLocator::getInstance().myAccountListScreen.lock()) tab->setHeight(kHeight);
  }
}

void AccountListScreen::onListChange(display::Event&) {
  const auto item = _list->selectedItem();
  // A change that leaves nothing selected, such as the reset below, has no code to open.
  if (item.isNullish()) return;
  const std::string code = item.get("type").toString();
  // The selection is a tap, not a state: the same tile opens the frame again next time.
  _list->setSelectedIndex(-1);
  if (auto tab = AppModelLocator::getInstance().myAccountListScreen.lock()) tab->showDetail(code);
}

}  // namespace app

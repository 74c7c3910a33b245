/*
 * Shows a list of cost entries and sizes it to the room left in the viewport. The constructor
 * configures the list, initialize attaches it, and fit gives the list and the tab area the same
 * height. fit runs at each draw and again on completion, because the height depends on where the
 * parent stands.
 */
#include "app/module/app/screen/icar/account/MyCostDetailsScreen.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"
#include "app/module/app/view/icar/account/CarFeeListItemRenderer.h"
#include "platform/controls/VerticalLayout.h"

namespace app {

namespace controls = platform::controls;

MyCostDetailsScreen::MyCostDetailsScreen() {
  list_ = std::make_shared<BaseList>(true);
  list_->setName("entries");
  list_->setItemRendererFactory([] { return std::make_shared<CarFeeListItemRenderer>(); });
  auto layout = std::make_shared<controls::VerticalLayout>();
  layout->setUseVirtualLayout(false);
  layout->setGap(kRowGap);
  list_->setLayout(layout);
  // A tap on a row does nothing; only its delete button acts.
  list_->setIsSelectable(false);
}

MyCostDetailsScreen::~MyCostDetailsScreen() = default;

void MyCostDetailsScreen::initialize() {
  BaseScreen::initialize();
  addChild(list_);
}

// With a viewport 1136 high and the parent at 400, the result is 1136 - 400 - 77 = 659. A parent
// at 1100 would give -41, which becomes 0. Without a parent the top counts as 0.
double MyCostDetailsScreen::tabHeight() const {
  const double top = parent() ? parent()->y() : 0;
  return std::max(0.0, Data::getInstance().screenData.viewPort().height - top - kHeaderHeight);
}

void MyCostDetailsScreen::fit() {
  const double height = tabHeight();
  list_->setPosition(kListInset, kListInset);
  // The inset is taken off on both sides: a viewport 640 wide gives a list of 600.
  list_->setWidth(Data::getInstance().screenData.viewPort().width - 2 * kListInset);
  list_->setHeight(height);
  MyIcarAccountScreen::setTabAreaHeight(*this, height);
}

void MyCostDetailsScreen::draw() {
  BaseScreen::draw();
  fit();
}

void MyCostDetailsScreen::initComplete() {
  BaseScreen::initComplete();
  fit();
}

}  // namespace app

/*
 * Draws a service order row from three labels of its own. initialize makes the labels, commitData
 * fills them from the row's order and asks for a new layout, and draw places them. Both later
 * steps return early while the labels do not exist yet.
 */
#include "app/module/app/view/icar/MyCarServiceItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/app/CarServiceVO.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

MyCarServiceItemRenderer::MyCarServiceItemRenderer() : rowWidth_(drawsItsOwnTextsFullWidth(*this, kRowHeight)) {}

MyCarServiceItemRenderer::~MyCarServiceItemRenderer() = default;

std::string MyCarServiceItemRenderer::idText(const CarServiceVO& order) {
  return "维修ID" + std::to_string(order.serviceid);
}

std::string MyCarServiceItemRenderer::amountText(const CarServiceVO& order) {
  return "<font  color='#ff0000'>" + Value(order.sosumamt).toString() + "元" + "</font>";
}

void MyCarServiceItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  id_ = rowLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, false);
  addChild(id_);
  amount_ = rowLabel(FontManager::GRAY_TEXTFORMAT, true);
  addChild(amount_);
  station_ = rowLabel(FontManager::GRAY_TEXTFORMAT2, false);
  addChild(station_);
}

void MyCarServiceItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  // The three labels are made together, so id_ stands for all of them.
  if (!id_) return;
  auto order = data().as<CarServiceVO>();
  // An item that is not an order leaves the row's earlier texts in place.
  if (!order) return;
  id_->setText(idText(*order));
  amount_->setText(amountText(*order));
  station_->setText(order->servicename.value_or(""));
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MyCarServiceItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!id_) return;
  id_->validate();
  id_->setPosition(kTextX, kIdY);
  amount_->validate();
  amount_->setPosition(kTextX, kAmountY);
  station_->validate();
  // The width is read after validate, so that it fits the current text. In a row 640 wide, a
  // station label of 120 starts at 640 - 20 - 120 = 500 and ends 20 before the edge.
  station_->setPosition(rowWidth_ - kStationRight - station_->width(), kAmountY);
}

}  // namespace app

/*
 * Lays out a booking row by hand from four labels and an arrow. initialize() makes the children,
 * commitData() fills in the texts and asks for a layout, and draw() measures and places them.
 * carText_ keeps the whole car text, since the label itself may hold a shortened one. carOf() and
 * timeOf() also serve the detail panel, so both places word a booking alike.
 */
#include "app/module/app/view/bespeak/MyCarInfoItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/app/MyBookServiceVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// Shortens the label's text, a character at a time with "…" after it, until it is at most `width` wide.
void fitBefore(controls::Label& label, const std::string& text, double width) {
  // Starting from the whole text each time lets a car name grow back when more room is available.
  label.setText(text);
  label.validate();
  std::string cut = text;
  // The measured width includes the "…". The loop also ends once no character is left, so a tiny
  // or negative width leaves just "…".
  while (label.width() > width && !cut.empty()) {
    // Drops the last UTF-8 character whole.
    std::size_t end = cut.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(cut[end]) & 0xC0) == 0x80) --end;
    // For "A车", the bytes 41 E8 BD A6, end starts at 3 and steps back over A6 and BD to 1; erasing
    // from there leaves "A".
    cut.erase(end);
    label.setText(cut + "…");
    label.validate();
  }
}

}  // namespace

MyCarInfoItemRenderer::MyCarInfoItemRenderer() : rowWidth_(drawsItsOwnTextsFullWidth(*this, kRowHeight)) {}

MyCarInfoItemRenderer::~MyCarInfoItemRenderer() = default;

// An empty test-drive car counts as none.
std::string MyCarInfoItemRenderer::carOf(const MyBookServiceVO& booking) {
  const std::string trycar = booking.trycar.value_or("");
  return trycar.empty() ? booking.mycar.value_or("") : trycar;
}

// The formatter is given milliseconds: 5 seconds are passed as 5000.
std::string MyCarInfoItemRenderer::timeOf(std::int64_t seconds) {
  return MyDateFormat::getDateStringByDate4(double(seconds) * 1000);
}

void MyCarInfoItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  number_ = rowLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, true);
  addChild(number_);
  status_ = rowLabel(FontManager::RED1_LIST_TITLE_TEXTFORMAT, true);
  addChild(status_);
  car_ = rowLabel(FontManager::GRAY_TEXTFORMAT, true);
  addChild(car_);
  time_ = rowLabel(FontManager::GRAY_TEXTFORMAT2, true);
  addChild(time_);
  arrow_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "list-right-arrow"));
  arrow_->setTouchable(false);
  addChild(arrow_);
}

void MyCarInfoItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!number_) return;
  auto booking = data().as<MyBookServiceVO>();
  if (!booking) return;
  number_->setText("预约号:" + booking->servicenum.value_or(""));
  status_->setText(booking->status.value_or(""));
  carText_ = "预约车型:" + carOf(*booking);
  car_->setText(carText_);
  time_->setText("预约时间:" + timeOf(booking->dateline));
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MyCarInfoItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!number_) return;
  // The positions below depend on the labels' widths, which are current only after validation.
  for (auto* label : {number_.get(), status_.get(), car_.get(), time_.get()}) label->validate();
  number_->setPosition(kTextX, kTopY);
  status_->setPosition(rowWidth_ - kRightInset - status_->width(), kTopY);
  // The time is placed before the car is cut, because its x limits the car's room. With a row of
  // 640 and a time 280 wide, x is 640 - 20 - 280 = 340, leaving the car 340 - 10 - 20 = 310.
  time_->setPosition(rowWidth_ - kRightInset - time_->width(), kBottomY);
  // A long car name gives way to the time beside it: it is cut, and the panel shows it whole.
  fitBefore(*car_, carText_, time_->x() - kTextGap - kTextX);
  car_->setPosition(kTextX, kBottomY);
  arrow_->setPosition(rowWidth_ - kArrowInset - arrow_->width(), (kRowHeight - arrow_->height()) / 2);
}

}  // namespace app

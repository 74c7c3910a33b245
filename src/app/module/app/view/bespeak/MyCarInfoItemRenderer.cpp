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

std::shared_ptr<controls::Label> makeLabel(std::string_view formatName) {
  auto label = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(formatName)) label->setTextFormat(*format);
  label->setIsHTML(true);
  label->setTouchable(false);
  return label;
}

}  // namespace

MyCarInfoItemRenderer::MyCarInfoItemRenderer() : rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

MyCarInfoItemRenderer::~MyCarInfoItemRenderer() = default;

std::string MyCarInfoItemRenderer::carOf(const MyBookServiceVO& booking) {
  const std::string trycar = booking.trycar.value_or("");
  return trycar.empty() ? booking.mycar.value_or("") : trycar;
}

std::string MyCarInfoItemRenderer::timeOf(std::int64_t seconds) {
  return MyDateFormat::getDateStringByDate4(double(seconds) * 1000);
}

void MyCarInfoItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  number_ = makeLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT);
  addChild(number_);
  status_ = makeLabel(FontManager::RED1_LIST_TITLE_TEXTFORMAT);
  addChild(status_);
  car_ = makeLabel(FontManager::GRAY_TEXTFORMAT);
  addChild(car_);
  time_ = makeLabel(FontManager::GRAY_TEXTFORMAT2);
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
  car_->setText("预约车型:" + carOf(*booking));
  time_->setText("预约时间:" + timeOf(booking->dateline));
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void MyCarInfoItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!number_) return;
  for (auto* label : {number_.get(), status_.get(), car_.get(), time_.get()}) label->validate();
  number_->setPosition(kTextX, kTopY);
  status_->setPosition(rowWidth_ - kRightInset - status_->width(), kTopY);
  car_->setPosition(kTextX, kBottomY);
  time_->setPosition(rowWidth_ - kRightInset - time_->width(), kBottomY);
  arrow_->setPosition(rowWidth_ - kArrowInset - arrow_->width(), (kRowHeight - arrow_->height()) / 2);
}

}  // namespace app

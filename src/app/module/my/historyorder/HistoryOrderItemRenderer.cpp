/*
 * Fills and places the three texts of one order row. initialize makes the labels, commitData
 * writes the order's values into them and placeChildren sets them out. The placing follows both
 * new data and a draw, because the date is aligned to the right by its measured width. The row
 * width is read from the viewport once, in the constructor.
 */
#include "app/module/my/historyorder/HistoryOrderItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/HistoryorderVO.h"
#include "app/themes/FontManager.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Label.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

std::shared_ptr<controls::Label> rowLabel(std::string_view format, const char* name) {
  auto label = std::make_shared<controls::Label>();
  label->setName(name);
  if (auto f = FontManager::getInstance().getTextFormatByName(format)) label->setTextFormat(*f);
  label->setTouchable(false);
  return label;
}

}  // namespace

HistoryOrderItemRenderer::HistoryOrderItemRenderer() : rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

HistoryOrderItemRenderer::~HistoryOrderItemRenderer() = default;

std::shared_ptr<HistoryorderVO> HistoryOrderItemRenderer::order() const { return data().as<HistoryorderVO>(); }

void HistoryOrderItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  numberLabel_ = rowLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, "orderNumber");
  addChild(numberLabel_);
  amountLabel_ = rowLabel(FontManager::GRAY_TEXTFORMAT, "orderAmount");
  // Needed for the font tag that commitData puts around the points; without it the tag would show
  // as text.
  amountLabel_->setIsHTML(true);
  addChild(amountLabel_);
  dateLabel_ = rowLabel(FontManager::GRAY_TEXTFORMAT2, "orderDate");
  addChild(dateLabel_);
}

void HistoryOrderItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  // initialize makes the three labels together, so testing one tells whether there is anything to
  // write to.
  if (!numberLabel_) return;
  auto vo = order();
  // A row without an order is blanked, or it would go on showing the texts of the order it held
  // before.
  if (!vo) {
    numberLabel_->setText(std::string());
    amountLabel_->setText(std::string());
    dateLabel_->setText(std::string());
    return;
  }
  std::string number = "单号:";
  number += vo->order_sn.value_or("");
  numberLabel_->setText(number);
  std::string amount = "金额:<font color=\"#ff0000\">";
  amount += std::to_string(vo->integral);
  amount += "K币</font>";
  amountLabel_->setText(amount);
  std::string date = "日期:";
  // Converted to double before the scaling: 1700000000 * 1000 does not fit a 32-bit integer.
  date += MyDateFormat::getDateStringByDate4(double(vo->order_time) * 1000);
  dateLabel_->setText(date);
  placeChildren();
}

void HistoryOrderItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  placeChildren();
}

void HistoryOrderItemRenderer::placeChildren() {
  if (!numberLabel_) return;
  numberLabel_->setWidth(rowWidth_ - 2 * kSide);
  numberLabel_->setPosition(kSide, kTopY);
  amountLabel_->setWidth(rowWidth_ / 2 - kSide);
  amountLabel_->setPosition(kSide, kLowerY);
  // Validated first so that width() measures the text just set. In a row 640 wide, a date 200 wide
  // starts at 640 - 20 - 200 = 420, clear of the amount, which ends at 20 + 300 = 320.
  dateLabel_->validate();
  dateLabel_->setPosition(rowWidth_ - kSide - dateLabel_->width(), kLowerY);
}

}  // namespace app

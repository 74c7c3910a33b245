/*
 * Draws a cost entry and lets the user delete it. The row's labels and button are made in
 * initialize, filled from the entry in commitData and placed in draw. A tap on the button reads
 * the entry the row holds at that moment and dispatches a delete event, which carries a callback
 * that sets the owning list back to its first page.
 */
#include "app/module/app/view/icar/account/CarFeeListItemRenderer.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/app/FeeListVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Scale9Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

// The middle 50 by 50 of the box picture, from 25, 25, is what stretches; the corners keep their
// size when the box grows to the row.
constexpr display::Rect kBoxGrid{25, 25, 50, 50};

std::shared_ptr<controls::Label> makeLabel() {
  auto label = std::make_shared<controls::Label>();
  // Without the format the label stays with its default one.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT3))
    label->setTextFormat(*format);
  label->setIsHTML(true);
  label->setTouchable(false);
  return label;
}

}  // namespace

CarFeeListItemRenderer::CarFeeListItemRenderer()
    : rowWidth_(Data::getInstance().screenData.viewPort().width - kRowInset) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

CarFeeListItemRenderer::~CarFeeListItemRenderer() = default;

std::shared_ptr<FeeListVO> CarFeeListItemRenderer::entry() const { return data().as<FeeListVO>(); }

std::string CarFeeListItemRenderer::dateText(const FeeListVO& entry) {
  // Scaled by 1000 for the formatter, as a double, so that a value such as 1400000000 does not
  // overflow an integer on the way.
  return "添加日期: " + MyDateFormat::getDateStringByDate3(double(entry.dateline) * 1000);
}

std::string CarFeeListItemRenderer::totalText(const FeeListVO& entry) {
  std::string text = "消费金额: <font color='#ff6600'>";
  text += Value(entry.total).toString();
  text += "</font>";
  return text;
}

std::string CarFeeListItemRenderer::typeText(const FeeListVO& entry) {
  std::string text = "费用类型: <font color='#0066af'>";
  // The server's text goes into the row's HTML: escaped, so that it shows as sent.
  text += display::HtmlText::escape(entry.type.value_or(""));
  text += "</font>";
  return text;
}

void CarFeeListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  auto box = std::make_shared<display::Scale9Image>(AssetsManager::getInstance().getTexture("uiImg", "box2img"), kBoxGrid);
  box->setTouchable(false);
  // Added before the labels and the button, so that it lies beneath them.
  addChild(box);
  box->setWidth(rowWidth_);
  box->setHeight(kRowHeight);
  date_ = makeLabel();
  total_ = makeLabel();
  type_ = makeLabel();
  for (const auto& label : {date_, total_, type_}) addChild(label);
  delete_ = std::make_shared<controls::Button>();
  delete_->setStyleName(MyTheme::ORANGE_BTN);
  delete_->setLabel("删除");
  delete_->setName("delete");
  delete_->addEventListener(display::Event::TRIGGERED, this, &CarFeeListItemRenderer::onDelete);
  addChild(delete_);
}

void CarFeeListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  // The labels and the button are made in one go, so date_ tells for all of them whether
  // initialize has run.
  if (!date_) return;
  auto vo = entry();
  // An item that is not an entry leaves the earlier texts standing.
  if (!vo) return;
  date_->setText(dateText(*vo));
  total_->setText(totalText(*vo));
  type_->setText(typeText(*vo));
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void CarFeeListItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!date_) return;
  // The same margin on both sides: a viewport of 640 gives a row of 600 and texts of 560.
  const double textWidth = rowWidth_ - 2 * kTextX;
  date_->setWidth(textWidth);
  date_->setPosition(kTextX, kDateY);
  total_->setWidth(textWidth);
  total_->setPosition(kTextX, kTotalY);
  type_->setWidth(textWidth);
  type_->setPosition(kTextX, kTypeY);
  // The button must be measured before its width is used; otherwise its right edge could miss the
  // 20 left free beside it.
  delete_->validate();
  delete_->setPosition(rowWidth_ - kButtonRight - delete_->width(), kButtonY);
}

void CarFeeListItemRenderer::onDelete(display::Event&) {
  auto vo = entry();
  if (!vo) return;
  // The reply is the first page of what is left, so the list starts counting pages again.
  std::weak_ptr<BaseList> list;
  // If the owner is not a BaseList, the pointer stays empty and the callback does nothing.
  if (auto* owner = dynamic_cast<BaseList*>(this->owner()))
    list = std::static_pointer_cast<BaseList>(owner->sharedFromThis());
  // Holds the list weakly, so that a pending request does not keep it alive; a list gone by then
  // is skipped. The row itself is not captured, so it may be reused or destroyed meanwhile.
  const Value back = Value::function([list](std::span<const Value>) {
    if (auto l = list.lock()) l->pageProperty()->pageIndex = 1;
    return Value();
  });
  // The car id is read at the time of the tap, the entry's id from the row's own data.
  MvcEventDispatcher::dispatch(std::make_shared<CarEvent>(
      CarEvent::DEL_FEELIST_EVENT,
      Value::object({{"carid", AppModelLocator::getInstance().carid}, {"fid", vo->fid}, {"back", back}})));
}

}  // namespace app

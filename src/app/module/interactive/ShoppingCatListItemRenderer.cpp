/*
 * Draws one cart line and turns the member's taps into changes or requests. commitData fills the
 * text and the stepper from the line, then showStatus picks the controls for the mode and
 * placeChildren sets them out. A stepper change is written into the line and reported through the
 * callback, while collecting and deleting go out as CommunityEvents. The row reads its line afresh
 * from data() in each handler, so it acts on the line it holds at that moment.
 */
#include "app/module/interactive/ShoppingCatListItemRenderer.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/interactive/MallShoppingCartVO.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/NumericStepper.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kTextTop = 20;
constexpr double kButtonGap = 16;

}  // namespace

ShoppingCatListItemRenderer::ShoppingCatListItemRenderer(std::function<bool()> quantityMode,
                                                         std::function<void()> onQuantityChange)
    : LoadImgDefaultListItemRenderer(nullptr, kPictureSize, kPictureSize),
      quantityMode_(std::move(quantityMode)),
      onQuantityChange_(std::move(onQuantityChange)),
      rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

ShoppingCatListItemRenderer::~ShoppingCatListItemRenderer() = default;

// Null when the row has no data or data of another type, so each caller checks it.
std::shared_ptr<MallShoppingCartVO> ShoppingCatListItemRenderer::line() const {
  return data().as<MallShoppingCartVO>();
}

std::string ShoppingCatListItemRenderer::loadUrl() const {
  auto vo = line();
  return vo ? vo->original_img.value_or("") : std::string();
}

void ShoppingCatListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setTouchable(false);
  addChild(_img);
  textLabel_ = std::make_shared<controls::Label>();
  textLabel_->setName("lineText");
  if (auto f = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_LIST_TITLE_TEXTFORMAT))
    textLabel_->setTextFormat(*f);
  textLabel_->setIsHTML(true);
  textLabel_->setWordWrap(true);
  textLabel_->setTouchable(false);
  addChild(textLabel_);
  numericStepper_ = std::make_shared<controls::NumericStepper>();
  numericStepper_->setName("quantity");
  numericStepper_->setMinimum(0);
  numericStepper_->setMaximum(kMaxQuantity);
  numericStepper_->setStep(1);
  numericStepper_->setSize(kStepperWidth, kStepperHeight);
  numericStepper_->addEventListener(display::Event::CHANGE, this, &ShoppingCatListItemRenderer::onStepperChange);
  addChild(numericStepper_);
  collectBtn_ = form::button(MyTheme::ORANGE_BTN, kCollectLabel, "collect");
  collectBtn_->setWidth(kButtonWidth);
  collectBtn_->addEventListener(display::Event::TRIGGERED, this, &ShoppingCatListItemRenderer::onCollect);
  addChild(collectBtn_);
  deleteBtn_ = form::button(MyTheme::ORANGE_BTN, kDeleteLabel, "delete");
  deleteBtn_->setWidth(kButtonWidth);
  deleteBtn_->addEventListener(display::Event::TRIGGERED, this, &ShoppingCatListItemRenderer::onDelete);
  addChild(deleteBtn_);
}

void ShoppingCatListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  // The label and the controls are made in initialize; until then there is nothing to fill.
  if (!textLabel_) return;
  auto vo = line();
  std::string html;
  if (vo) {
    // The goods name is the server's text: escaped inside the row's own markup.
    html += "<font color=\"#333333\">";
    // A name such as "A&B" enters the markup as "A&amp;B", so its characters are shown and not
    // read as tags or entities.
    html += display::HtmlText::escape(vo->goods_name.value_or(""));
    html += "</font><br/><font color=\"#ca0606\">";
    html += std::to_string(vo->integral);
    html += "K币</font>";
  }
  textLabel_->setText(html);
  // Setting the value can raise CHANGE just as a tap does. The flag makes onStepperChange ignore
  // it; otherwise filling a row would write to the line and start a recount.
  committing_ = true;
  numericStepper_->setValue(vo ? vo->chosenNumber() : 0);
  committing_ = false;
  showStatus();
  addImg();
  placeChildren();
}

void ShoppingCatListItemRenderer::showStatus() {
  if (!numericStepper_) return;
  // Without a callback the row shows its buttons.
  const bool quantities = quantityMode_ && quantityMode_();
  numericStepper_->setVisible(quantities);
  // This also brings back a collect button that a successful collect had hidden.
  collectBtn_->setVisible(!quantities);
  deleteBtn_->setVisible(!quantities);
}

void ShoppingCatListItemRenderer::onStepperChange(display::Event&) {
  if (committing_) return;
  auto vo = line();
  if (!vo) return;
  // Written before the callback runs, because the cart's recount reads the quantity from the line.
  vo->setChosenNumber(std::int32_t(numericStepper_->value()));
  if (onQuantityChange_) onQuantityChange_();
}

void ShoppingCatListItemRenderer::onCollect(display::Event&) {
  auto vo = line();
  if (!vo) return;
  // After the server's yes the button stays hidden until the mode is next applied to the row.
  std::weak_ptr<controls::Button> button = collectBtn_;
  auto hide = Value::function([button](std::span<const Value>) {
    if (auto b = button.lock()) b->setVisible(false);
    return Value();
  });
  MvcEventDispatcher::dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::MALL_COLLECT_EVENT, Value::object({{"pid", vo->goods_id}, {"back", hide}})));
}

void ShoppingCatListItemRenderer::onDelete(display::Event&) {
  auto vo = line();
  if (!vo) return;
  // Only the request is sent; the row and the list are not changed here.
  MvcEventDispatcher::dispatch(
      std::make_shared<CommunityEvent>(CommunityEvent::MALL_DELETE_CART_EVENT, Value::object({{"rec_id", vo->rec_id}})));
}

void ShoppingCatListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeChildren();
}

void ShoppingCatListItemRenderer::placeChildren() {
  // The picture is made in initialize, so a null one means there is nothing to place yet.
  if (!_img) return;
  _img->setWidth(kPictureSize);
  _img->setHeight(kPictureSize);
  _img->setPosition(kPictureLeft, (kRowHeight - kPictureSize) / 2);
  // The wider set of controls counts in both modes, max(180, 2 * 102 + 16) = 220, so the text does
  // not wrap differently when the mode changes. On a viewport 640 wide the text gets 640 - 145 -
  // 20 - 220 - 16 = 239 and ends at 384.
  const double controlsWidth = std::max(kStepperWidth, 2 * kButtonWidth + kButtonGap);
  textLabel_->setWidth(rowWidth_ - kTextLeft - kRightMargin - controlsWidth - kButtonGap);
  textLabel_->setPosition(kTextLeft, kTextTop);
  numericStepper_->setSize(kStepperWidth, kStepperHeight);
  numericStepper_->setPosition(rowWidth_ - kRightMargin - kStepperWidth, (kRowHeight - kStepperHeight) / 2);
  // The height is read on the next line to centre the button in the row, so the button is
  // validated first.
  deleteBtn_->validate();
  deleteBtn_->setPosition(rowWidth_ - kRightMargin - kButtonWidth, (kRowHeight - deleteBtn_->height()) / 2);
  collectBtn_->validate();
  // Placed from the delete button, which must therefore be set first. At a width of 640 delete
  // stands at 518 and collect at 518 - 16 - 102 = 400, one gap after the text.
  collectBtn_->setPosition(deleteBtn_->x() - kButtonGap - kButtonWidth, deleteBtn_->y());
}

}  // namespace app

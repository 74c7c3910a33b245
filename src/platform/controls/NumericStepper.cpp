/*
 * Shows a number between two buttons and keeps it within its limits and on its step grid. Setters
 * and button taps pass the number through normalized(), store it and invalidate; draw() then
 * writes it into the label and lays the three children out. Only a tap that really changes the
 * number dispatches "change"; setting it from code does not.
 */
#include "platform/controls/NumericStepper.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Value.h"

namespace platform::controls {

NumericStepper::NumericStepper() = default;

std::shared_ptr<Button> NumericStepper::makeButton(const char* styleName, const std::string& custom) {
  auto b = std::make_shared<Button>();
  b->addStyleName(styleName);
  if (!custom.empty()) b->addStyleName(custom);
  return b;
}

void NumericStepper::initialize() {
  decrementButton_ = makeButton(DEFAULT_CHILD_STYLE_NAME_DECREMENT_BUTTON, customDecrementStyleName_);
  decrementButton_->setLabel(decrementLabel_);
  addChild(decrementButton_);  // styled by the theme inside this add
  // Runs after the add, so the caller's settings are applied on top of the theme's.
  if (decrementProperties_) decrementProperties_(*decrementButton_);
  decrementButton_->addEventListener(display::Event::TRIGGERED, this, &NumericStepper::onDecrement);

  incrementButton_ = makeButton(DEFAULT_CHILD_STYLE_NAME_INCREMENT_BUTTON, customIncrementStyleName_);
  incrementButton_->setLabel(incrementLabel_);
  addChild(incrementButton_);
  if (incrementProperties_) incrementProperties_(*incrementButton_);
  incrementButton_->addEventListener(display::Event::TRIGGERED, this, &NumericStepper::onIncrement);

  valueLabel_ = std::make_shared<Label>();
  valueLabel_->addStyleName(DEFAULT_CHILD_STYLE_NAME_VALUE_LABEL);
  valueLabel_->setText(runtime::Value::numberToString(value_));
  addChild(valueLabel_);
  invalidate();
}

// Steps are counted from minimum_, not from zero: with minimum 1, maximum 10 and step 3, the value
// 6 becomes 1 + round(5 / 3) * 3 = 7. A step of zero or less turns the rounding off, NaN becomes
// the lower limit, and limits given in reverse order still clamp correctly because low and high
// are sorted first.
double NumericStepper::normalized(double v) const {
  const double low = std::min(minimum_, maximum_), high = std::max(minimum_, maximum_);
  if (std::isnan(v)) v = low;
  if (step_ > 0) v = minimum_ + std::round((v - minimum_) / step_) * step_;
  return std::clamp(v, low, high);
}

void NumericStepper::setMinimum(double v) {
  if (v == minimum_) return;
  minimum_ = v;
  // Moving the minimum also moves the grid, so a value inside the limits can shift: with step 2, a
  // 4 becomes 5 when the minimum goes from 0 to 1.
  value_ = normalized(value_);
  invalidate(INVALIDATION_FLAG_DATA);
}

void NumericStepper::setMaximum(double v) {
  if (v == maximum_) return;
  maximum_ = v;
  value_ = normalized(value_);
  invalidate(INVALIDATION_FLAG_DATA);
}

void NumericStepper::setStep(double v) {
  if (v == step_) return;
  step_ = v;
  invalidate(INVALIDATION_FLAG_DATA);
}

void NumericStepper::setValue(double v) {
  v = normalized(v);
  // Compared after normalizing, so an input that rounds back to the current value causes no
  // redraw.
  if (v == value_) return;
  value_ = v;
  invalidate(INVALIDATION_FLAG_DATA);
}

void NumericStepper::stepBy(double direction) {
  if (!isEnabled()) return;
  const double next = normalized(value_ + direction * step_);
  // At a limit the clamp returns the same number, so a further tap sends no event.
  if (next == value_) return;
  value_ = next;
  invalidate(INVALIDATION_FLAG_DATA);
  dispatchEventWith(display::Event::CHANGE);
}

void NumericStepper::onIncrement(display::Event&) { stepBy(+1); }
void NumericStepper::onDecrement(display::Event&) { stepBy(-1); }

void NumericStepper::setIncrementButtonProperties(ButtonProperties fn) {
  incrementProperties_ = std::move(fn);
  // Before initialize() there is no button yet; the stored function is applied there instead.
  // Passing an empty function does not undo what an earlier one set.
  if (incrementButton_ && incrementProperties_) incrementProperties_(*incrementButton_);
}

void NumericStepper::setDecrementButtonProperties(ButtonProperties fn) {
  decrementProperties_ = std::move(fn);
  if (decrementButton_ && decrementProperties_) decrementProperties_(*decrementButton_);
}

void NumericStepper::setIncrementButtonLabel(std::string label) {
  incrementLabel_ = std::move(label);
  if (incrementButton_) incrementButton_->setLabel(incrementLabel_);
}

void NumericStepper::setDecrementButtonLabel(std::string label) {
  decrementLabel_ = std::move(label);
  if (decrementButton_) decrementButton_->setLabel(decrementLabel_);
}

void NumericStepper::setGap(double v) {
  if (v == gap_) return;
  gap_ = v;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

std::string NumericStepper::visibleText() const { return runtime::Value::numberToString(value_); }

void NumericStepper::draw() {
  if (!incrementButton_) return;
  valueLabel_->setText(runtime::Value::numberToString(value_));
  decrementButton_->setIsEnabled(isEnabled());
  incrementButton_->setIsEnabled(isEnabled());
  // The children are validated first because their widths and heights are read right below, after
  // the label text may have changed.
  decrementButton_->validate();
  incrementButton_->validate();
  valueLabel_->validate();

  const double buttonsW = decrementButton_->width() + incrementButton_->width() + 2 * gap_;
  const double naturalW = buttonsW + valueLabel_->width();
  const double naturalH = std::max({decrementButton_->height(), incrementButton_->height(), valueLabel_->height()});
  setSizeInternal(valueOrMeasured(explicitWidth(), naturalW), valueOrMeasured(explicitHeight(), naturalH), false);

  const double h = actualHeight();
  decrementButton_->setPosition(0, (h - decrementButton_->height()) / 2);
  incrementButton_->setPosition(actualWidth() - incrementButton_->width(), (h - incrementButton_->height()) / 2);
  // The value sits centred in the room between the buttons.
  const double roomX = decrementButton_->width() + gap_;
  // With buttons 40 wide, a gap of 5 and an actual width of 200, the room is 200 - 90 = 110, and a
  // label 30 wide goes to 45 + 40 = 85. When the stepper is too narrow the room is 0 and the label
  // starts right after the left button and its gap.
  const double room = std::max(0.0, actualWidth() - buttonsW);
  valueLabel_->setPosition(roomX + std::max(0.0, (room - valueLabel_->width()) / 2), (h - valueLabel_->height()) / 2);
}

}  // namespace platform::controls

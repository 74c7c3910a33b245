#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/controls/Label.h"

namespace platform::controls {

// A number between a minimum and a maximum, changed a step at a time by a
// minus button at the left and a plus button at the right, with the value
// shown between them. "change" is sent when a member's tap changes the value;
// a tap that cannot change it (plus at the maximum, minus at the minimum)
// does nothing. Setting the value by code sends nothing.
//
// The two buttons are made when the stepper first reaches the stage and carry
// their style names then, so a theme styles them; the button-properties
// callbacks run right after that styling, so what they set wins over it.
class NumericStepper : public Control {
 public:
  using ButtonProperties = std::function<void(Button&)>;
  static constexpr const char* DEFAULT_CHILD_STYLE_NAME_INCREMENT_BUTTON = "numeric-stepper-increment-button";
  static constexpr const char* DEFAULT_CHILD_STYLE_NAME_DECREMENT_BUTTON = "numeric-stepper-decrement-button";
  static constexpr const char* DEFAULT_CHILD_STYLE_NAME_VALUE_LABEL = "numeric-stepper-value-label";

  NumericStepper();

  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double step() const { return step_; }
  double value() const { return value_; }
  void setMinimum(double v);
  void setMaximum(double v);
  void setStep(double v);
  // Clamped to the range and kept on the steps from the minimum.
  void setValue(double v);

  // Style names added to the buttons besides the kit's own; set before the stepper reaches the stage.
  void setCustomIncrementButtonStyleName(std::string name) { customIncrementStyleName_ = std::move(name); }
  void setCustomDecrementButtonStyleName(std::string name) { customDecrementStyleName_ = std::move(name); }
  void setIncrementButtonProperties(ButtonProperties fn);
  void setDecrementButtonProperties(ButtonProperties fn);
  const std::string& incrementButtonLabel() const { return incrementLabel_; }
  const std::string& decrementButtonLabel() const { return decrementLabel_; }
  void setIncrementButtonLabel(std::string label);
  void setDecrementButtonLabel(std::string label);
  // Between each button and the value.
  double gap() const { return gap_; }
  void setGap(double v);

  // Null until the stepper has reached the stage.
  Button* incrementButton() const { return incrementButton_.get(); }
  Button* decrementButton() const { return decrementButton_.get(); }
  Label* valueLabel() const { return valueLabel_.get(); }

  std::string visibleText() const override;
  std::string className() const override { return "NumericStepper"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  double normalized(double v) const;
  void stepBy(double direction);
  void onIncrement(display::Event& e);
  void onDecrement(display::Event& e);
  std::shared_ptr<Button> makeButton(const char* styleName, const std::string& custom);

  double minimum_ = 0;
  double maximum_ = 100;
  double step_ = 1;
  double value_ = 0;
  double gap_ = 0;
  std::string incrementLabel_ = "+";
  std::string decrementLabel_ = "-";
  std::string customIncrementStyleName_;
  std::string customDecrementStyleName_;
  ButtonProperties incrementProperties_;
  ButtonProperties decrementProperties_;
  std::shared_ptr<Button> incrementButton_;
  std::shared_ptr<Button> decrementButton_;
  std::shared_ptr<Label> valueLabel_;
};

}  // namespace platform::controls

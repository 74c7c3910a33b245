/*
 * Taps a stepper on a test stage and checks its value, its change events and the skins of its
 * buttons. The fixture's place() configures the stepper, adds it to the stage, validates it and
 * then starts counting changes. Theme initializers have to be registered before place() is called,
 * which is the order the styling test keeps.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/Theme.h"
#include "platform/display/Quad.h"

namespace platform::controls {
namespace {

class NumericStepperTest : public test::ControlsFixture {
 protected:
  // The cart's quantity stepper: 0 to 100 by 1, 180 x 60.
  void place(double value) {
    stepper->setMinimum(0);
    stepper->setMaximum(100);
    stepper->setStep(1);
    stepper->setValue(value);
    stepper->setSize(180, 60);
    add(stepper);
    stepper->validate();
    listening_.push_back(stepper->addEventListener(display::Event::CHANGE, [this](display::Event&) { ++changes; }));
  }
  // The stepper is 180 wide and is given no position, so x 175 lies 5 inside its right edge, on
  // the plus, and x 5 as far inside its left edge, on the minus.
  void tapPlus() { tap(175, 30); }
  void tapMinus() { tap(5, 30); }

  std::shared_ptr<NumericStepper> stepper = std::make_shared<NumericStepper>();
  int changes = 0;
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(NumericStepperTest, ThePlusDoesNothingAtTheMaximumAndTheMinusDoesNothingAtTheMinimum) {
  place(99);
  tapPlus();
  EXPECT_EQ(stepper->value(), 100);
  EXPECT_EQ(changes, 1);
  tapPlus();
  EXPECT_EQ(stepper->value(), 100);
  EXPECT_EQ(changes, 1);
  tapMinus();
  EXPECT_EQ(stepper->value(), 99);
  EXPECT_EQ(changes, 2);
  stepper->setValue(0);
  tapMinus();
  EXPECT_EQ(stepper->value(), 0);
  EXPECT_EQ(changes, 2) << "neither the code's change nor the refused tap is announced";
  stepper->validate();
  EXPECT_EQ(stepper->valueLabel()->text(), "0");
}

TEST_F(NumericStepperTest, ValuesAreClampedAndKeptOnTheSteps) {
  place(1);
  stepper->setStep(5);
  // With a step of 5 a value goes to the nearest multiple, so 7 becomes 5 and 8 becomes 10. Values
  // outside the range end at its bounds: -3 gives 0 and 250 gives 100.
  for (auto [in, out] : {std::pair{7.0, 5.0}, {8.0, 10.0}, {-3.0, 0.0}, {250.0, 100.0}}) {
    stepper->setValue(in);
    EXPECT_EQ(stepper->value(), out) << in;
  }
}

TEST_F(NumericStepperTest, TheButtonsAreStyledByTheirNamesAndThePropertiesSetAfterwardsWin) {
  Theme theme{stage()};
  theme.setInitializerForClass<Button>([](Button& b) { b.setDefaultSkin(std::make_shared<display::Quad>(60, 60)); },
                                       "ALPHA_BUTTON");
  auto plus = std::make_shared<display::Quad>(40, 40);
  theme.setInitializerForClass<NumericStepper>([&](NumericStepper& s) {
    s.setCustomIncrementButtonStyleName("ALPHA_BUTTON");
    s.setIncrementButtonProperties([&](Button& b) { b.setDefaultSkin(plus); });
  });
  place(1);
  ASSERT_NE(stepper->incrementButton(), nullptr);
  EXPECT_TRUE(stepper->incrementButton()->hasStyleName(NumericStepper::DEFAULT_CHILD_STYLE_NAME_INCREMENT_BUTTON));
  // The registered style and the properties callback both set a default skin. Finding plus here
  // shows that the callback ran later and replaced the 60 x 60 quad.
  EXPECT_EQ(stepper->incrementButton()->currentSkin(), plus.get());
  EXPECT_EQ(stepper->decrementButton()->currentSkin(), nullptr) << "the minus carries no registered name";
  EXPECT_DOUBLE_EQ(stepper->incrementButton()->x() + stepper->incrementButton()->width(), 180);
}

}  // namespace
}  // namespace platform::controls

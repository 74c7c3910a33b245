/*
 * Drives buttons, checks, radios and toggle groups on a test stage with simulated touches and
 * checks their state, pictures, label, layout and events. placed puts a button at a fixed spot, so
 * the same touch coordinates serve most tests, and counter counts the events a control sends.
 * Changes to a control are followed by validate before its pictures or layout are read. Tests that
 * reuse the spot take the old control off the stage first, so that the next one gets the touches.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/Radio.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Quad.h"

namespace platform::controls {
namespace {

using Slot = Button::Slot;
using State = Button::State;

// The name is what the tests compare to tell pictures apart. The default 60 x 60 differs from the
// placed button's width of 100, so stretching can be seen.
std::shared_ptr<display::Quad> picture(const std::string& name, double w = 60, double h = 60) {
  auto q = std::make_shared<display::Quad>(w, h);
  q->setName(name);
  return q;
}

class ButtonTest : public test::ControlsFixture {
 protected:
  // A 100 x 60 button at (100, 100).
  std::shared_ptr<Button> placed(std::shared_ptr<Button> b = std::make_shared<Button>()) {
    // Position and size are set before validate so that the layout uses them. The button then
    // covers x 100 to 200 and y 100 to 160, with (150, 130) at its centre and (400, 400) well
    // outside.
    b->setPosition(100, 100);
    b->setSize(100, 60);
    add(b);
    b->validate();
    return b;
  }
  // The listener shares ownership of the count, so neither side depends on the other's lifetime.
  // The subscription goes into listening_ and is kept as long as the fixture.
  std::shared_ptr<int> counter(display::EventDispatcher& d, std::string_view type) {
    auto n = std::make_shared<int>(0);
    listening_.push_back(d.addEventListener(type, [n](display::Event&) { ++*n; }));
    return n;
  }
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(ButtonTest, ATapThatEndsInsideTriggersAndOneThatLeavesDoesNot) {
  auto b = placed();
  auto triggered = counter(*b, display::Event::TRIGGERED);
  tap(150, 130);
  EXPECT_EQ(*triggered, 1);

  touchBegan(150, 130);
  EXPECT_EQ(b->currentState(), State::Down);
  touchMoved(400, 400);
  EXPECT_EQ(b->currentState(), State::Up) << "dragged off, the button lets go of its pressed look";
  touchEnded(400, 400);
  EXPECT_EQ(*triggered, 1);

  touchBegan(150, 130);
  touchMoved(400, 400);
  // Only where the touch ends decides: leaving on the way does not spoil the tap.
  touchMoved(160, 140);  // back inside before the end
  touchEnded(160, 140);
  EXPECT_EQ(*triggered, 2);
}

TEST_F(ButtonTest, ATouchClaimedByAnotherControlCancelsThePress) {
  auto list = add(std::make_shared<display::Sprite>());
  auto b = placed();
  // Moves the button from the stage into the list, so that the list also hears the touches on it.
  list->addChild(b);
  // The "list" claims any touch that moves, as a scrolling list does.
  const auto listening = list->addEventListener(display::TouchEvent::TOUCH, [&](display::Event& e) {
    auto& te = static_cast<display::TouchEvent&>(e);
    // Claims on a move, not at the start, so the button is already pressed when it loses the
    // touch.
    if (const auto* t = te.getTouch(list.get(), display::TouchPhase::Moved)) stage()->claimTouch(t->id, list.get());
  });
  auto triggered = counter(*b, display::Event::TRIGGERED);
  touchBegan(150, 130);
  touchMoved(150, 135);
  touchMoved(150, 140);
  EXPECT_EQ(b->currentState(), State::Up);
  touchEnded(150, 140);
  // The touch ended inside the button, so it is the claim alone that kept the tap from counting.
  EXPECT_EQ(*triggered, 0);
  tap(150, 130);
  EXPECT_EQ(*triggered, 1) << "the next touch is the button's again";
}

TEST_F(ButtonTest, ADisabledButtonIgnoresTaps) {
  auto b = placed();
  auto triggered = counter(*b, display::Event::TRIGGERED);
  b->setIsEnabled(false);
  tap(150, 130);
  EXPECT_EQ(*triggered, 0);
  EXPECT_EQ(b->currentState(), State::Disabled);
}

// Pictures and label formats per state, with the fallbacks: a state without
// a picture shows the up picture; a selected state takes its own, else the
// default selected one, else the up one. Label properties merge over the default.
TEST_F(ButtonTest, EachStateShowsItsOwnPictureOrFallsBack) {
  // `skins` is what the button is given, `state` and `selected` what it is put into, and `shown`
  // the name of the picture expected.
  struct Case {
    const char* what;
    std::map<Slot, std::string> skins;
    State state;
    bool selected;
    std::string shown;  // "" = no picture
  };
  // No pictures for Down, Disabled or the default selected one. Selected and pressed therefore
  // ends at "on", the up picture, and does not borrow "off" from the selected up state.
  const std::map<Slot, std::string> topGroup = {{Slot::Up, "on"}, {Slot::SelectedUp, "off"}};
  // Here the default selected picture covers selected up, while selected down has its own and goes
  // back to "share".
  const std::map<Slot, std::string> share = {
      {Slot::Up, "share"}, {Slot::Down, "share_on"}, {Slot::DefaultSelected, "share_on"}, {Slot::SelectedDown, "share"}};
  const std::vector<Case> cases = {
      {"up", topGroup, State::Up, false, "on"},
      {"down without a picture shows up", topGroup, State::Down, false, "on"},
      {"disabled without a picture shows up", topGroup, State::Disabled, false, "on"},
      {"selected up has its own", topGroup, State::Up, true, "off"},
      {"selected down without one shows up", topGroup, State::Down, true, "on"},
      {"down has its own", share, State::Down, false, "share_on"},
      {"selected takes the default selected", share, State::Up, true, "share_on"},
      {"selected down has its own", share, State::Down, true, "share"},
      {"the default picture serves every state", {{Slot::Default, "any"}}, State::Down, true, "any"},
      {"no picture at all", {{Slot::DefaultSelected, "sel"}}, State::Down, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto b = placed();
    for (const auto& [slot, name] : c.skins) b->setSkin(slot, picture(name));
    b->setIsSelected(c.selected);
    // The states are reached as a user or the app would reach them, by disabling or by holding a
    // touch, not set directly.
    if (c.state == State::Disabled) b->setIsEnabled(false);
    if (c.state == State::Down) touchBegan(150, 130);
    b->validate();
    EXPECT_EQ(b->currentState(), c.state);
    EXPECT_EQ(b->currentSkin() ? b->currentSkin()->name() : "", c.shown);
    if (b->currentSkin()) {
      EXPECT_EQ(b->currentSkin()->width(), 100) << "stretched over the button";
    }
    // Ends the touch outside the button, so no press is left over for the next case and the
    // release is not a tap.
    if (c.state == State::Down) touchEnded(400, 400);
    stage()->removeChild(b.get());
  }
}

TEST_F(ButtonTest, LabelPropertiesMergeOverTheDefaultPerState) {
  auto b = placed();
  b->setLabel("Share");
  auto sized = [](double size) {
    display::TextFormat f;
    f.size = size;
    return f;
  };
  // Each entry is a text format and an optional font embedding flag. The selected up entry leaves
  // the flag out and so keeps the default's true with its own size of 30.
  b->setDefaultLabelProperties({sized(20), true});
  b->setLabelProperties(Slot::SelectedUp, {sized(30), std::nullopt});
  b->setLabelProperties(Slot::Disabled, {sized(10), false});
  struct Case {
    bool selected, pressed, enabled;
    double size;
    bool embed;
  };
  // The third case is selected and pressed: nothing is set for that state, so it gets the default
  // size of 20, not the 30 of selected up. One button goes through all the cases, so each of them
  // sets selection and enabling anew.
  for (const Case& c : {Case{false, false, true, 20, true}, Case{true, false, true, 30, true},
                        Case{true, true, true, 20, true}, Case{false, false, false, 10, false}}) {
    SCOPED_TRACE(std::to_string(c.size));
    b->setIsSelected(c.selected);
    b->setIsEnabled(c.enabled);
    if (c.pressed) touchBegan(150, 130);
    b->validate();
    EXPECT_EQ(b->labelTextRenderer()->textFormat().size, c.size);
    EXPECT_EQ(b->labelTextRenderer()->embedFonts(), c.embed);
    if (c.pressed) touchEnded(400, 400);
  }
}

TEST_F(ButtonTest, TheIconStandsWhereItsPositionAndGapSay) {
  struct Case {
    const char* what;
    Button::IconPosition position;
    double gap;
  };
  for (const Case& c : {Case{"left", Button::IconPosition::Left, 12}, Case{"right", Button::IconPosition::Right, 12},
                        Case{"right, pushed to the far edge", Button::IconPosition::Right, Button::kUnboundedGap},
                        Case{"above the label", Button::IconPosition::Top, 12}}) {
    SCOPED_TRACE(c.what);
    auto b = std::make_shared<Button>();
    b->setLabel("Select an Item");
    b->setDefaultIcon(picture("icon", 20, 20));
    b->setIconPosition(c.position);
    b->setGap(c.gap);
    b->setPadding(10);
    b->setIconOffsetY(3);
    // An unbounded gap takes up whatever room is left, so it needs a fixed width; the other cases
    // let the button measure itself.
    if (!std::isfinite(c.gap)) b->setWidth(400);
    add(b);
    b->validate();
    const auto* icon = b->currentIcon();
    const auto* label = b->labelTextRenderer();
    ASSERT_NE(icon, nullptr);
    ASSERT_GT(label->width(), 0);
    switch (c.position) {
      case Button::IconPosition::Left:
        EXPECT_EQ(icon->x(), 10);
        // Padding 10, icon 20 and gap 12 put the label at 42.
        EXPECT_DOUBLE_EQ(label->x(), 10 + 20 + 12);
        EXPECT_DOUBLE_EQ(b->width(), 10 + 20 + 12 + label->width() + 10) << "measured from its content";
        break;
      case Button::IconPosition::Right:
        if (std::isfinite(c.gap)) {
          EXPECT_DOUBLE_EQ(icon->x(), label->x() + label->width() + 12);
        } else {
          // The icon's right edge stands at 390, the width less the padding, so its x is 370,
          // while the label stays at the left padding.
          EXPECT_DOUBLE_EQ(icon->x() + 20, 400 - 10);
          EXPECT_DOUBLE_EQ(label->x(), 10);
        }
        break;
      case Button::IconPosition::Top:
        // The 3 is taken off because the vertical offset moves only the icon; the label is placed
        // as if there were none.
        EXPECT_DOUBLE_EQ(label->y(), icon->y() - 3 + 20 + 12);
        EXPECT_DOUBLE_EQ(icon->x() + 10, b->width() / 2) << "centred over the label";
        break;
      case Button::IconPosition::Bottom: break;
    }
    if (c.position != Button::IconPosition::Top) {
      // The 20 is the icon's height. In a button 60 high the icon would stand at (60 - 20) / 2 + 3
      // = 23.
      EXPECT_DOUBLE_EQ(icon->y(), (b->height() - 20) / 2 + 3) << "centred, then offset";
    }
    stage()->removeChild(b.get());
  }
}

TEST_F(ButtonTest, AButtonWithoutSkinStillTakesTouchesOverItsMinimumTouchArea) {
  auto b = std::make_shared<Button>();
  b->setDefaultIcon(picture("icon", 20, 20));
  b->setMinTouchWidth(60);
  b->setMinTouchHeight(60);
  b->setPosition(100, 100);
  add(b);
  b->validate();
  // The minimum touch size widens the area that takes touches but not the button, which still
  // measures as its icon.
  EXPECT_EQ(b->width(), 20);
  auto triggered = counter(*b, display::Event::TRIGGERED);
  // The icon covers 100 to 120 with its centre at 110, so the area runs from 80 to 140 both ways
  // and takes in 85.
  tap(85, 85);  // outside the icon, inside the 60 x 60 area around its centre
  EXPECT_EQ(*triggered, 1);
}

TEST_F(ButtonTest, AToggleFlipsOnEachTapAndAnnouncesTheChange) {
  auto b = placed();
  b->setIsToggle(true);
  auto changes = counter(*b, display::Event::CHANGE);
  tap(150, 130);
  EXPECT_TRUE(b->isSelected());
  tap(150, 130);
  EXPECT_FALSE(b->isSelected());
  EXPECT_EQ(*changes, 2);
}

// Builds on ButtonTest for its counter. The buttons touch without overlapping, so a tap at x 150
// hits the second and one at 250 the third.
class ToggleGroupTest : public ButtonTest {
 protected:
  // Three 100 x 60 toggles side by side at y 100: x 0, 100, 200.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      auto b = std::make_shared<Button>();
      b->setPosition(100.0 * i, 100);
      b->setSize(100, 60);
      add(b);
      b->validate();
      group->addItem(b);
      buttons.push_back(b);
    }
    // Counting starts after the items are in, so the group's own selection of its first item is
    // not among the changes the tests count.
    changes = counter(*group, display::Event::CHANGE);
    reselections = counter(*group, ToggleGroup::RESELECTED);
  }
  std::vector<bool> selection() const {
    std::vector<bool> s;
    for (const auto& b : buttons) s.push_back(b->isSelected());
    return s;
  }
  std::shared_ptr<ToggleGroup> group = std::make_shared<ToggleGroup>();
  std::vector<std::shared_ptr<Button>> buttons;
  std::shared_ptr<int> changes, reselections;
};

TEST_F(ToggleGroupTest, ProgrammaticChangesAreAnnouncedAndMinusOneClears) {
  EXPECT_EQ(group->selectedIndex(), 0) << "the first item of a group that requires a selection";
  group->setSelectedIndex(2);
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(group->selectedItem(), buttons[2]);
  group->setSelectedIndex(2);
  EXPECT_EQ(*changes, 1) << "the same index is no change";
  // -1 is accepted even though the group requires a selection; that requirement does not stop code
  // from clearing it.
  group->setSelectedIndex(-1);
  EXPECT_EQ(*changes, 2);
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(group->selectedItem(), nullptr);
  buttons[1]->setIsSelected(true);  // an item selected by code selects it in the group
  EXPECT_EQ(group->selectedIndex(), 1);
  EXPECT_EQ(*changes, 3);
}

TEST_F(ToggleGroupTest, ATapOnTheSelectedToggleKeepsItAndIsToldApart) {
  tap(150, 130);
  EXPECT_EQ(group->selectedIndex(), 1);
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(*reselections, 0);
  // The second tap would switch a lone toggle off. In the group it stays selected, no change is
  // announced, and RESELECTED tells the listener about the tap.
  tap(150, 130);
  EXPECT_EQ(group->selectedIndex(), 1);
  EXPECT_EQ(selection(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(*reselections, 1);
  // After a programmatic clear, a tap selects again.
  group->setSelectedIndex(-1);
  tap(250, 130);
  EXPECT_EQ(group->selectedIndex(), 2);
}

TEST_F(ButtonTest, CheckTogglesAndRadioOnlySelects) {
  auto check = std::make_shared<Check>();
  auto radio = std::make_shared<Radio>();
  // Both are handled as plain buttons so that placed can take them, and they stand one after the
  // other in the same spot.
  for (auto b : {std::static_pointer_cast<Button>(check), std::static_pointer_cast<Button>(radio)}) {
    placed(b);
    tap(150, 130);
    EXPECT_TRUE(b->isSelected()) << b->className();
    tap(150, 130);
    stage()->removeChild(b.get());
  }
  // Two taps bring the check back to where it began, which shows that it toggles.
  EXPECT_FALSE(check->isSelected());
  EXPECT_TRUE(radio->isSelected()) << "a second tap leaves a radio selected";
}

TEST_F(ButtonTest, ButtonStyleNamesActOnButtonsAndTabsButNotOnChecks) {
  // The theme and its initializers are set up before the controls are added, and the style names
  // are given before that too, so both are known when a control is styled.
  Theme theme{stage()};
  theme.setInitializerForClass<Button>([](Button& b) { b.setDefaultSkin(picture("button-up")); });
  theme.setInitializerForClass<Button>([](Button& b) { b.setDefaultSkin(picture("orange")); }, "ORANGE_BTN");
  theme.setInitializerForClass<Check>([](Check& c) { c.setDefaultIcon(picture("check-icon", 20, 20)); });
  auto plain = std::make_shared<Button>();
  auto toggle = std::make_shared<Button>();
  toggle->setIsToggle(true);
  toggle->addStyleName("ORANGE_BTN");
  auto check = std::make_shared<Check>();
  check->addStyleName("ORANGE_BTN");
  // A Check is also a Button, yet the theme goes by the control's own class: neither the plain nor
  // the named Button initializer gives it a skin, and only its icon is set.
  for (auto b : {plain, toggle, std::static_pointer_cast<Button>(check)}) {
    add(b);
    b->validate();
  }
  EXPECT_EQ(plain->currentSkin()->name(), "button-up");
  EXPECT_EQ(toggle->currentSkin()->name(), "orange");
  EXPECT_EQ(check->currentSkin(), nullptr);
  EXPECT_EQ(check->currentIcon()->name(), "check-icon");
}

}  // namespace
}  // namespace platform::controls

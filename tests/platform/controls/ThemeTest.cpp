/*
 * Checks when a Theme styles a control and which of its initializers run, using controls that
 * write each step to a shared log. The fixture registers initializers for Probe and Other, by
 * plain class, by style name and for subclasses, before a test adds anything. Adding a control
 * under the stage sets off the styling and then its initialize(), so comparing the log shows both
 * the choice and the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Theme.h"
#include "platform/display/Sprite.h"

namespace platform::controls {
namespace {

using Log = std::vector<std::string>;

// A control that writes down what is done to it, initialize() included.
class Probe : public Control {
 public:
  // The log is held by reference, so it has to outlive the control, and clearing it between steps
  // affects the controls already made.
  explicit Probe(Log& log) : log_(log) {}
  std::string className() const override { return "Probe"; }
  std::string colour = "none";

 protected:
  void initialize() override { log_.push_back("initialize"); }
  // Protected so that a subclass can hand the same log to children it makes.
  Log& log_;
};
// Has no registrations of its own, which shows what a subclass gets from its base's.
class ProbeChild : public Probe {
 public:
  using Probe::Probe;
  std::string className() const override { return "ProbeChild"; }
};
// Has registrations of its own, both plain and under a style name.
class Other : public Probe {
 public:
  using Probe::Probe;
  std::string className() const override { return "Other"; }
};

class ThemeTest : public test::ControlsFixture {
 protected:
  ThemeTest() {
    // Makes an initializer that only logs its name. It takes a Probe&, which also serves the
    // registrations for Other, as Other derives from Probe.
    auto note = [this](std::string what) { return [this, what](Probe&) { log.push_back(what); }; };
    theme.setInitializerForClassAndSubclasses<Probe>(note("Probe+subclasses"));
    theme.setInitializerForClass<Probe>([this](Probe& p) {
      log.push_back("Probe");
      // The one initializer that changes the control, so a test can see whether the theme's value
      // or the app's won.
      p.colour = "theme";
    });
    theme.setInitializerForClass<Probe>(note("Probe/red"), "red");
    theme.setInitializerForClass<Probe>(note("Probe/blue"), "blue");
    theme.setInitializerForClass<Other>(note("Other"));
    theme.setInitializerForClass<Other>(note("Other/green"), "green");
  }
  Log log;
  // Made before the constructor body registers on it, and declared after the log so that it is
  // destroyed first.
  Theme theme{display.stage()};
};

struct SelectionCase {
  const char* what;
  // A factory and not a finished control, because a control is styled once and each case needs a
  // fresh one.
  std::function<std::shared_ptr<Probe>(Log&)> make;
  std::string styleName;
  std::vector<std::string> styleNameList;
  Log expected;
};

// Initializers for a class and its subclasses run first. Then come those registered for the exact
// class under the control's style names, and the plain one only if no name matched. For Other with
// "red" and "green", red belongs to Probe and is passed over, green runs, and the plain Other
// initializer does not.
TEST_F(ThemeTest, InitializersAreChosenByExactClassThenStyleNamesBeforeInitialize) {
  auto probe = [](Log& l) { return std::make_shared<Probe>(l); };
  auto child = [](Log& l) { return std::make_shared<ProbeChild>(l); };
  auto other = [](Log& l) { return std::make_shared<Other>(l); };
  const std::vector<SelectionCase> cases = {
      {"plain class", probe, "", {}, {"Probe+subclasses", "Probe", "initialize"}},
      {"a registered style name wins over the plain one", probe, "", {"red"}, {"Probe+subclasses", "Probe/red", "initialize"}},
      {"every registered name of the list runs", probe, "", {"red", "blue"},
       {"Probe+subclasses", "Probe/red", "Probe/blue", "initialize"}},
      {"styleName counts like the list", probe, "blue", {}, {"Probe+subclasses", "Probe/blue", "initialize"}},
      {"an unknown style name falls back to the plain one", probe, "", {"orange"},
       {"Probe+subclasses", "Probe", "initialize"}},
      {"a name registered only for another class falls back", probe, "", {"green"},
       {"Probe+subclasses", "Probe", "initialize"}},
      {"a subclass gets nothing from its base's exact registrations", child, "", {"red"},
       {"Probe+subclasses", "initialize"}},
      {"a subclass with registrations of its own gets those", other, "", {"red", "green"},
       {"Probe+subclasses", "Other/green", "initialize"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    auto control = c.make(log);
    // Names are given before the control is added, since adding it is what makes the theme choose.
    control->setStyleName(c.styleName);
    for (const auto& n : c.styleNameList) control->addStyleName(n);
    add(control);
    EXPECT_EQ(log, c.expected);
    EXPECT_TRUE(control->isStyled());
  }
}

TEST_F(ThemeTest, AControlIsStyledOnceAtItsFirstAdditionAnywhereUnderTheRoot) {
  auto outer = std::make_shared<display::Sprite>();
  auto control = outer->addChild(std::make_shared<Probe>(log));
  EXPECT_TRUE(log.empty()) << "not under the root yet";
  add(outer);  // the whole subtree is new under the root
  EXPECT_EQ(log, (Log{"Probe+subclasses", "Probe", "initialize"}));

  log.clear();
  // Out of its parent, onto the stage, off again and back under the first parent: no step runs an
  // initializer or initialize() a second time.
  outer->removeChild(control.get());
  add(control);
  stage()->removeChild(control.get());
  outer->addChild(control);
  EXPECT_TRUE(log.empty()) << "moved and re-added, never styled again";
}

// The parent is styled and starts its own initialize() before the child exists, so the child's
// entries follow the parent's. The child is then treated like a control the app adds. Parent
// derives from Probe but gets only its own exact registration and the one for subclasses.
TEST_F(ThemeTest, AChildAddedWhileItsParentInitializesIsStyledBeforeItsOwnInitialize) {
  class Parent : public Probe {
   public:
    using Probe::Probe;
    std::shared_ptr<Probe> child;

   protected:
    void initialize() override {
      Probe::initialize();
      child = addChild(std::make_shared<Probe>(log_));
    }
  };
  theme.setInitializerForClass<Parent>([this](Parent&) { log.push_back("Parent"); });
  add(std::make_shared<Parent>(log));
  EXPECT_EQ(log, (Log{"Probe+subclasses", "Parent", "initialize", "Probe+subclasses", "Probe", "initialize"}));
}

// Styling overwrites what was set before the first addition. As it does not run again, a value set
// afterwards survives taking the control off the stage and putting it back.
TEST_F(ThemeTest, WhatTheThemeSetsReplacesTheAppsEarlierValueAndTheAppsLaterValueStays) {
  auto control = std::make_shared<Probe>(log);
  control->colour = "app before";
  add(control);
  EXPECT_EQ(control->colour, "theme");
  control->colour = "app after";
  stage()->removeChild(control.get());
  add(control);
  EXPECT_EQ(control->colour, "app after");
}

// initialize() belongs to the control and still runs; only the theme's part is gone.
TEST_F(ThemeTest, ADisposedThemeStylesNothing) {
  theme.dispose();
  auto control = add(std::make_shared<Probe>(log));
  EXPECT_EQ(log, (Log{"initialize"}));
  EXPECT_FALSE(control->isStyled());
}

// Pixels alone do not decide, since density counts too. The tablet's diagonal is 2560 pixels,
// which at 264 dpi is about 9.7 inches, against about 4 for the phone.
TEST_F(ThemeTest, TheDeviceFactsTellATabletFromAPhone) {
  runtime::DeviceInfo phone;  // 640 x 1136 at 326 dpi: a 4-inch screen
  runtime::DeviceInfo tablet;
  tablet.fullScreenWidth = 1536;
  tablet.fullScreenHeight = 2048;
  tablet.dpi = 264;
  EXPECT_FALSE(DeviceMetrics::fromDevice(phone).isTablet);
  EXPECT_TRUE(DeviceMetrics::fromDevice(tablet).isTablet);
  EXPECT_EQ(DeviceMetrics::fromDevice(tablet).dpi, 264);
  EXPECT_FALSE(KitDefaults::device.isTablet) << "the theme took the test runtime's phone";
  EXPECT_EQ(KitDefaults::device.contentScaleFactor, 1);
}

}  // namespace
}  // namespace platform::controls

/*
 * Checks that padding behaves alike on controls and layouts that implement Padded. Controls are
 * put on the stage and judged by their invalidation flags, while layouts stand alone and are
 * judged by the change events they dispatch. In both cases setting an edge to the value it already
 * has must have no effect. Each test walks a table, so a further padded class is covered by adding
 * a row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/Header.h"
#include "platform/controls/HorizontalLayout.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"

namespace platform::controls::test {
namespace {

using PaddingTest = ControlsFixture;

// Reads the padding back edge by edge and again as one Edges value, so the two views cannot drift
// apart unnoticed. The name tells which row of a table failed.
void expectEdges(const Padded& p, double top, double right, double bottom, double left, const std::string& name) {
  EXPECT_EQ(p.paddingTop(), top) << name;
  EXPECT_EQ(p.paddingRight(), right) << name;
  EXPECT_EQ(p.paddingBottom(), bottom) << name;
  EXPECT_EQ(p.paddingLeft(), left) << name;
  EXPECT_EQ(p.padding(), (Edges{top, right, bottom, left})) << name;
}

TEST_F(PaddingTest, EachPaddedControlInvalidatesItsOwnFlagOnlyWhenAnEdgeChanges) {
  struct Case {
    std::string name;
    std::function<std::shared_ptr<Control>()> make;
    // The flag that a padding change must raise on this control. It is passed to isInvalid(), so
    // raising some other flag instead would fail the test.
    const char* flag;
  };
  const std::vector<Case> cases = {
      {"Button", [] { return std::make_shared<Button>(); }, Control::INVALIDATION_FLAG_STYLES},
      {"Header", [] { return std::make_shared<Header>(); }, Control::INVALIDATION_FLAG_STYLES},
      {"TextInput", [] { return std::make_shared<TextInput>(); }, Control::INVALIDATION_FLAG_LAYOUT},
      {"Callout", [] { return std::make_shared<Callout>(); }, Control::INVALIDATION_FLAG_LAYOUT},
      {"DefaultListItemRenderer", [] { return std::make_shared<DefaultListItemRenderer>(); },
       Control::INVALIDATION_FLAG_LAYOUT},
      {"PageIndicator", [] { return std::make_shared<PageIndicator>(); }, Control::INVALIDATION_FLAG_LAYOUT},
      {"ScrollContainer", [] { return std::make_shared<ScrollContainer>(); }, Control::INVALIDATION_FLAG_LAYOUT},
  };
  for (const Case& c : cases) {
    auto control = add(c.make());
    // The factory returns a Control, so this casts across to the Padded side of the same object.
    // The result is null when the class does not implement Padded.
    auto* padded = dynamic_cast<Padded*>(control.get());
    ASSERT_NE(padded, nullptr) << c.name;
    // Adding a control leaves it with flags raised. They have to be cleared first, or the checks
    // below could not tell a padding change from the initial state.
    validateAll();
    ASSERT_FALSE(control->isInvalid()) << c.name;

    // The edges start at 0, so neither the single setter nor the one for four edges may
    // invalidate.
    padded->setPaddingTop(0);
    padded->setPadding(0);
    EXPECT_FALSE(control->isInvalid()) << c.name << ": the values it already has";

    // Four different values show a setter that writes to the wrong edge, which equal values would
    // hide.
    padded->setPaddingTop(1);
    padded->setPaddingRight(2);
    padded->setPaddingBottom(3);
    padded->setPaddingLeft(4);
    expectEdges(*padded, 1, 2, 3, 4, c.name);
    EXPECT_TRUE(control->isInvalid(c.flag)) << c.name;
    validateAll();

    padded->setPaddingLeft(4);
    EXPECT_FALSE(control->isInvalid()) << c.name;
    padded->setPadding(7);
    expectEdges(*padded, 7, 7, 7, 7, c.name);
    EXPECT_TRUE(control->isInvalid(c.flag)) << c.name;
    validateAll();

    padded->setPadding(7);
    EXPECT_FALSE(control->isInvalid()) << c.name;
    control->removeFromParent(true);
  }
}

TEST_F(PaddingTest, ALayoutTellsItsOwnerOnceForEachChangingSetter) {
  const std::vector<std::pair<std::string, std::shared_ptr<Layout>>> layouts = {
      {"VerticalLayout", std::make_shared<VerticalLayout>()},
      {"HorizontalLayout", std::make_shared<HorizontalLayout>()},
      {"TiledRowsLayout", std::make_shared<TiledRowsLayout>()},
  };
  for (const auto& [name, layout] : layouts) {
    auto* padded = dynamic_cast<Padded*>(layout.get());
    ASSERT_NE(padded, nullptr) << name;
    int changes = 0;
    // Declared after the counter it captures by reference, so the subscription is destroyed before
    // the counter at the end of the iteration.
    const auto listening = layout->addEventListener(display::Event::CHANGE, [&changes](display::Event&) { ++changes; });

    padded->setPadding(5);
    EXPECT_EQ(changes, 1) << name << ": four edges, one change";
    expectEdges(*padded, 5, 5, 5, 5, name);
    padded->setPadding(5);
    padded->setPaddingBottom(5);
    EXPECT_EQ(changes, 1) << name;
    padded->setPaddingBottom(9);
    EXPECT_EQ(changes, 2) << name;
    // The order is top, right, bottom, left. The edges go from 5, 5, 9, 5 to 1, 2, 3, 4 in one
    // call, which counts as the third change.
    padded->setPadding({1, 2, 3, 4});
    EXPECT_EQ(changes, 3) << name;
    expectEdges(*padded, 1, 2, 3, 4, name);
  }
}

}  // namespace
}  // namespace platform::controls::test

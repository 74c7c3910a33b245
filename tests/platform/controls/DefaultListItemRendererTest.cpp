/*
 * Tests how the default list row picks its skin and icon from its selected and pressed states, and
 * how it takes label and accessory from its item. A parameterized test runs a table of skin
 * combinations through one body, and two further tests cover content and layout. Setters take
 * effect at the next validation, so each test runs a frame before it reads the row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ControlsFixture.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/display/Quad.h"

namespace platform::controls::test {
namespace {

using State = DefaultListItemRenderer::State;
using runtime::Value;

// The name is what the tests compare, since all these quads have the same size.
std::shared_ptr<display::Quad> skin(const std::string& name) {
  auto q = std::make_shared<display::Quad>(88, 88);
  q->setName(name);
  return q;
}

// Which skin a row shows, for the looks the theme gives rows.
struct SkinCase {
  const char* what;
  const char* up;
  const char* down;      // empty: none
  const char* selected;  // the value for every selected state
  bool isSelected;
  bool isPressed;
  const char* shows;
};

class DefaultRowSkinTest : public ControlsFixture, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(DefaultRowSkinTest, ShowsTheSkinOfItsState) {
  const SkinCase& c = GetParam();
  auto row = add(std::make_shared<DefaultListItemRenderer>());
  row->setDefaultSkin(skin(c.up));
  // With an empty entry the setter is not called at all, so the row has to fall back as if that
  // skin had never been given.
  if (*c.down) row->setDownSkin(skin(c.down));
  if (*c.selected) row->setDefaultSelectedSkin(skin(c.selected));
  row->setIsSelected(c.isSelected);
  row->setIsPressed(c.isPressed);
  frame();
  ASSERT_NE(row->currentSkin(), nullptr) << c.what;
  EXPECT_EQ(row->currentSkin()->name(), c.shows) << c.what;
  // Index 0 keeps the skin beneath the row's other children, such as its label.
  EXPECT_EQ(row->getChildIndex(row->currentSkin()), 0) << c.what;
}

// The picker rows swap the roles: "sel" is the down skin and "up" the selected one. Pressing an
// unselected row therefore shows "sel", while pressing a selected one shows "up", because the
// selected value is preferred to the down skin.
INSTANTIATE_TEST_SUITE_P(
    Looks, DefaultRowSkinTest,
    ::testing::Values(
        SkinCase{"plain row at rest", "up", "down", "sel", false, false, "up"},
        SkinCase{"plain row pressed", "up", "down", "sel", false, true, "down"},
        SkinCase{"selected row", "up", "down", "sel", true, false, "sel"},
        SkinCase{"selected row pressed: the selected value covers every selected state", "up", "down", "sel", true,
                 true, "sel"},
        SkinCase{"picker row selected and pressed shows up", "up", "sel", "up", true, true, "up"},
        SkinCase{"picker row pressed shows the selected skin", "up", "sel", "up", false, true, "sel"},
        SkinCase{"no down skin: pressed shows up", "up", "", "", false, true, "up"},
        SkinCase{"no selected skin: selected and pressed falls to down", "up", "down", "", true, true, "down"}));

class DefaultRowTest : public ControlsFixture {};

TEST_F(DefaultRowTest, LabelComesFromTheItemAndTheSkinSetsTheLeastSize) {
  auto row = add(std::make_shared<DefaultListItemRenderer>());
  row->setDefaultSkin(skin("up"));
  row->setData(Value::object({{"label", "第一行"}, {"text", "other"}}));
  frame();
  EXPECT_EQ(row->label(), "第一行");
  // The skin's 88 is only a lower bound for the width, as the label may need more; the height is
  // expected to be exactly the skin's.
  EXPECT_GE(row->width(), 88);
  EXPECT_DOUBLE_EQ(row->height(), 88);
  // The item stays the same here, so changing the field alone must make the row read its label
  // again.
  row->setLabelField("text");
  frame();
  EXPECT_EQ(row->label(), "other");
  // A plain string has no fields to look up, so the item itself becomes the label although a label
  // field is still set.
  row->setData(Value("plain text item"));
  frame();
  EXPECT_EQ(row->label(), "plain text item");
  row->setData(Value::null());  // a row waiting unused shows nothing
  frame();
  EXPECT_EQ(row->label(), "");
  EXPECT_FALSE(row->labelRenderer()->visible());
}

TEST_F(DefaultRowTest, StateIconsStandInForTheItemsAndAnUnboundedGapPushesTheAccessoryRight) {
  auto row = add(std::make_shared<DefaultListItemRenderer>());
  row->setItemHasIcon(false);
  auto blank = std::make_shared<display::Quad>(30, 30);
  auto tick = std::make_shared<display::Quad>(30, 30);
  row->setDefaultIcon(blank);
  row->setDefaultSelectedIcon(tick);
  row->setPadding(10);
  row->setAccessoryGap(DefaultListItemRenderer::kUnboundedGap);
  auto accessory = std::make_shared<display::Quad>(20, 20);
  // The accessory is a display object carried by the item, unlike the icons, which are set on the
  // row.
  row->setData(Value::object({{"label", "x"}, {"accessory", accessory}}));
  row->setWidth(400);
  frame();
  EXPECT_EQ(row->currentIcon(), blank.get());
  EXPECT_DOUBLE_EQ(row->currentIcon()->x(), 10);
  // The right edge 400 less padding 10 and the accessory's own width 20 puts it at 370, whatever
  // the label's width.
  EXPECT_DOUBLE_EQ(accessory->x(), 400 - 10 - 20);
  row->setIsSelected(true);
  frame();
  EXPECT_EQ(row->currentIcon(), tick.get());
  // The test still holds blank, so a null parent shows that the row detached it rather than merely
  // hid it.
  EXPECT_EQ(blank->parent(), nullptr);
}

}  // namespace
}  // namespace platform::controls::test

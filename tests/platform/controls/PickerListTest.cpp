/*
 * Runs a picker list through its cycle of button tap, open pop-up, row tap and new selection, and
 * checks selection made by code. SetUp() configures the picker and records its change events, but
 * a test sets the data provider itself and then calls show() to put the picker on the stage. The
 * list appears through a content manager, either chosen by device type or given by the test, and
 * PopUpManager keeps the register of what is open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/CalloutPopUpContentManager.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/VerticalCenteredPopUpContentManager.h"

namespace platform::controls::test {
namespace {

// Builds one object per name with the single field "text", the field that SetUp() gives the picker
// as its label field. An empty list gives a collection without items, not a null one.
std::shared_ptr<ListCollection> cities(std::initializer_list<const char*> names) {
  runtime::ValueList items;
  for (const char* n : names) items.push_back(runtime::Value::object({{"text", n}}));
  return std::make_shared<ListCollection>(std::move(items));
}

class PickerListTest : public ControlsFixture {
 protected:
  void SetUp() override {
    picker->setLabelField("text");
    picker->setPrompt("Pick a city");
    picker->setSize(300, 60);
    picker->setPosition(100, 200);
    listening_.push_back(picker->addEventListener(display::Event::CHANGE,
                             [this](display::Event&) { changes.push_back(picker->selectedIndex()); }));
  }
  void show() {
    add(picker);
    advanceFrames(1);
  }
  // The picker covers x 100 to 400 and y 200 to 260, so this hits its centre.
  void tapPicker() { tap(250, 230); }
  // Taps the row of an item in the open pop-up list.
  void tapRow(int index) {
    // The list needs a frame after opening to lay out its rows. Without it there may be no
    // renderer for the item yet.
    advanceFrames(1);
    auto row = picker->list()->itemRendererAt(index);
    // In a helper a failed ASSERT leaves the helper, not the test, so the calling test goes on and
    // its later checks fail as well.
    ASSERT_TRUE(row) << "no row for item " << index;
    // The bounds are taken in stage coordinates because tap() works on the stage, while the row
    // sits deep inside the pop-up.
    const auto b = row->getBounds(stage().get());
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }

  std::shared_ptr<PickerList> picker = std::make_shared<PickerList>();
  std::vector<int> changes;
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(PickerListTest, ARowTappedInThePopUpClosesItAndSelectsThatItem) {
  picker->setDataProvider(cities({"Tallinn", "Tartu", "Narva"}));
  show();
  EXPECT_EQ(picker->button()->label(), "Pick a city");

  tapPicker();
  ASSERT_TRUE(picker->isOpen());
  EXPECT_TRUE(display.service<PopUpManager>().isPopUp(picker->list().get()));
  tapRow(1);

  EXPECT_FALSE(picker->isOpen());
  EXPECT_EQ(picker->list()->stage(), nullptr);
  EXPECT_EQ(picker->selectedIndex(), 1);
  EXPECT_EQ(picker->selectedItem().get("text").asString(), "Tartu");
  EXPECT_EQ(changes, (std::vector<int>{1}));
  // The button takes its new label on the next frame, whereas the selection is already in place
  // right after the tap.
  advanceFrames(1);
  EXPECT_EQ(picker->button()->label(), "Tartu");

  // The selected row tapped again closes the list without a change.
  tapPicker();
  ASSERT_TRUE(picker->isOpen());
  EXPECT_EQ(picker->list()->selectedIndex(), 1);
  tapRow(1);
  EXPECT_FALSE(picker->isOpen());
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(PickerListTest, ATapWithoutItemsOpensNothing) {
  // A missing collection and an empty one take separate paths, and both must leave the picker
  // closed.
  for (auto provider : {std::shared_ptr<ListCollection>(), cities({})}) {
    SCOPED_TRACE(provider ? "empty" : "null");
    picker->setDataProvider(provider);
    show();
    tapPicker();
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(display.service<PopUpManager>().numPopUps(), 0);
  }
}

TEST_F(PickerListTest, ATapOnTheOverlayClosesWithoutAChange) {
  picker->setDataProvider(cities({"Tallinn", "Tartu"}));
  int closes = 0;
  const auto listening = picker->addEventListener(display::Event::CLOSE, [&](display::Event&) { ++closes; });
  show();
  tapPicker();
  ASSERT_TRUE(picker->isOpen());

  // The point lies outside both the picker and the list, so the overlay takes the tap.
  tap(2, 2);

  EXPECT_FALSE(picker->isOpen());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(picker->selectedIndex(), -1);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PickerListTest, ThePopUpIsCentredOnAPhoneAndACalloutOnATablet) {
  for (bool tablet : {false, true}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    // Set before the picker is made, since the kind of content manager follows from the device
    // type.
    KitDefaults::device.isTablet = tablet;
    auto p = add(std::make_shared<PickerList>());
    p->setDataProvider(cities({"Tallinn"}));
    advanceFrames(1);
    const auto& manager = p->popUpContentManager();
    EXPECT_EQ(dynamic_cast<CalloutPopUpContentManager*>(manager.get()) != nullptr, tablet);
    EXPECT_EQ(dynamic_cast<VerticalCenteredPopUpContentManager*>(manager.get()) != nullptr, !tablet);
    p->openList();
    EXPECT_TRUE(manager->isOpen());
    EXPECT_EQ(p->list()->stage(), stage().get());
    p->removeFromParent(true);
  }
}

TEST_F(PickerListTest, AGivenContentManagerIsUsedAndKept) {
  auto manager = std::make_shared<VerticalCenteredPopUpContentManager>();
  manager->setMargins(24);
  picker->setPopUpContentManager(manager);
  picker->setDataProvider(cities({"Tallinn", "Tartu"}));
  show();

  tapPicker();

  EXPECT_EQ(picker->popUpContentManager(), manager);
  EXPECT_EQ(manager->content(), picker->list());
  // The margin of 24 applies on both sides, so the list starts at 24 and loses 48 of the stage
  // width.
  EXPECT_EQ(picker->list()->x(), 24);
  EXPECT_EQ(picker->list()->width(), kWidth - 48);
}

TEST_F(PickerListTest, SelectionByCodeAnnouncesAndStaysInsideTheItems) {
  auto items = cities({"Tallinn", "Tartu", "Narva"});
  picker->setDataProvider(items);
  show();

  // Selecting 2 announces it, and selecting 2 again is silent. Index 7 is past the last of the
  // three items and becomes -1, and the item at 0 brings the index back to 0.
  picker->setSelectedIndex(2);
  picker->setSelectedIndex(2);
  picker->setSelectedIndex(7);  // outside: none
  picker->setSelectedItem(items->getItemAt(0));
  EXPECT_EQ(changes, (std::vector<int>{2, -1, 0}));

  // Items going away under the selection take it with them.
  picker->setSelectedIndex(2);
  // Removing the selected item announces -1. The new provider set afterwards finds nothing
  // selected, so it adds no further event.
  items->removeItemAt(2);
  EXPECT_EQ(picker->selectedIndex(), -1);
  picker->setDataProvider(cities({"Pärnu"}));
  EXPECT_EQ(picker->selectedIndex(), -1);
  EXPECT_EQ(changes, (std::vector<int>{2, -1, 0, 2, -1}));
}

}  // namespace
}  // namespace platform::controls::test

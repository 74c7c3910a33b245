/*
 * Checks the app's own input controls: the picker list, the label that cuts long texts, and the
 * date input. Picker tests cover which index survives when a new list arrives, where item labels
 * come from, and when the list may open. Label tests reuse one label for long and short texts,
 * since a measure left from an earlier text would show there. Date tests tap the input and listen
 * on the main event channel: on a device the tap sends a request with a callback, elsewhere it
 * gives plain focus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/Data.h"
#include "app/event/MvcEvent.h"
#include "app/expand/MyLabel.h"
#include "app/expand/MyNativeTextEditor.h"
#include "app/expand/MyPickerList.h"
#include "app/model/general/DistrictVO.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/MyVerticalCenteredPopUpContentManager.h"
#include "app/expand/UiFixture.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/controls/KitDefaults.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/classic/ClassicTextField.h"

namespace app {
namespace {

namespace controls = platform::controls;
using platform::runtime::Value;

// A new list object comes with each call, so two lists of equal length still count as different.
// With n = 0 the result is an empty list, not a missing one.
std::shared_ptr<controls::ListCollection> items(int n) {
  platform::runtime::ValueList list;
  for (int i = 0; i < n; ++i) list.push_back(Value::object({{"text", "item " + std::to_string(i)}}));
  return std::make_shared<controls::ListCollection>(std::move(list));
}

class InputControlsTest : public testing::UiFixture {};

// Runs a picker from a known list and index into a new list and checks the index and the number of
// change events. A later item stays while it is inside the new list, even against a preselection;
// one past the end goes to the first item. An empty or missing list gives -1. Index 0 counts as no
// real choice, so a valid preselection may replace it.
TEST_F(InputControlsTest, PickerSelectionWhenAListArrives) {
  enum class Call { DataProvider, SetDataProvider };
  struct Case {
    const char* name;
    int oldLength;  // -1: the picker has had no list yet
    int selected;
    Call call;
    int newLength;  // -1: a missing list
    int currentIndex;
    int expected;
    bool announced;
  };
  // The end is exclusive: index 2 in a new list of 2 is already outside and becomes 0. Staying at
  // index 0 is quiet even though the item behind it is a new object. The two overloads differ on
  // an untouched picker: the plain one selects the first item, the other leaves -1 unless given a
  // valid preselection.
  const std::vector<Case> cases = {
      {"untouched picker selects the first item", -1, -1, Call::DataProvider, 3, -1, 0, true},
      {"first item stays first, quietly", 3, 0, Call::DataProvider, 3, -1, 0, false},
      {"a later item stays", 3, 1, Call::DataProvider, 5, -1, 1, false},
      {"an index past the new end goes to the first item", 4, 3, Call::DataProvider, 2, -1, 0, true},
      {"an index just at the new end goes to the first item", 3, 2, Call::DataProvider, 2, -1, 0, true},
      {"an empty list selects nothing", 3, 1, Call::DataProvider, 0, -1, -1, true},
      {"a missing list selects nothing", 3, 0, Call::DataProvider, -1, -1, -1, true},
      {"no preselection leaves an untouched picker empty", -1, -1, Call::SetDataProvider, 3, -1, -1, false},
      {"preselection on an untouched picker", -1, -1, Call::SetDataProvider, 3, 2, 2, true},
      {"preselection over the first item", 3, 0, Call::SetDataProvider, 3, 2, 2, true},
      {"no preselection keeps the first item", 3, 0, Call::SetDataProvider, 3, -1, 0, false},
      {"a later item wins over the preselection", 3, 1, Call::SetDataProvider, 3, 2, 1, false},
      {"a later item past the new end goes to the first", 4, 3, Call::SetDataProvider, 2, -1, 0, true},
      {"a preselection outside the list is ignored", -1, -1, Call::SetDataProvider, 3, 5, -1, false},
      {"an empty list with a preselection selects nothing", 3, 1, Call::SetDataProvider, 0, 1, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto picker = add(std::make_shared<MyPickerList>());
    if (c.oldLength >= 0) picker->setDataProvider(items(c.oldLength));
    // The first list already selects item 0, so the starting index is set afterwards and confirmed
    // before anything is measured.
    picker->setSelectedIndex(c.selected);
    ASSERT_EQ(picker->selectedIndex(), c.selected);
    auto next = c.newLength >= 0 ? items(c.newLength) : nullptr;

    int changes = 0;
    Value seen;
    // Attached after the setup, so changes made while preparing the case are not counted. The
    // lambda writes to changes and seen, which are declared before the handle and so outlive it.
    const auto listening = picker->addEventListener(platform::display::Event::CHANGE, [&](platform::display::Event&) {
      ++changes;
      seen = picker->selectedItem();  // listeners already read the new list
    });
    if (c.call == Call::DataProvider)
      picker->setDataProvider(next);
    else
      picker->setDataProvider(next, c.currentIndex);

    // For a missing list this is null on both sides.
    EXPECT_EQ(picker->dataProvider(), next);
    EXPECT_EQ(picker->selectedIndex(), c.expected);
    EXPECT_EQ(changes, c.announced ? 1 : 0);
    // The item is compared only when an event came and something is selected; for -1 there is no
    // item to look up.
    if (c.announced && c.expected >= 0) {
      EXPECT_TRUE(seen == next->getItemAt(c.expected));
    }

    // The same list again changes nothing.
    picker->setDataProvider(next, 0);
    // Were this treated as a new list, a picker standing at -1 would jump to the first item here.
    picker->setDataProvider(next);
    EXPECT_EQ(picker->selectedIndex(), c.expected);
    EXPECT_EQ(changes, c.announced ? 1 : 0);
    picker->removeFromParent(true);
  }
}

// Mixes a value object and a plain record in one list: the label is worked out for each item, not
// once for the list.
TEST_F(InputControlsTest, APickerOfValueObjectsShowsTheirText) {
  auto picker = add(std::make_shared<MyPickerList>());
  auto first = std::make_shared<DistrictVO>();
  first->id = platform::runtime::Value(11);
  first->name = "Kavlo S3";
  picker->setDataProvider(std::make_shared<platform::controls::ListCollection>(
      platform::runtime::ValueList{platform::runtime::Value(first),
                                   platform::runtime::Value::object({{"text", "Kavlo S5"}})}));
  EXPECT_EQ(picker->itemToLabel(picker->selectedItem()), "Kavlo S3");
  EXPECT_EQ(picker->itemToLabel(picker->dataProvider()->getItemAt(1)), "Kavlo S5");
}

// Value objects give their label through a getter (a car's subtypename, a district's name), plain records by key.
TEST_F(InputControlsTest, PickerShowsTheTextOfValueObjectsAndOfPlainRecords) {
  auto car = std::make_shared<CarSimpleVO>();
  car->subtypename = "S7 2.0T 四驱旗舰型";
  car->carmodel = "S7";
  auto city = std::make_shared<DistrictVO>();
  city->name = "杭州市";
  // A name that was never set must give an empty label.
  auto nameless = std::make_shared<DistrictVO>();
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value(car), "S7 2.0T 四驱旗舰型"}, {Value(city), "杭州市"}, {Value(nameless), ""},
      {Value::object({{"text", Value("item 9")}}), "item 9"}};
  for (const auto& [item, label] : cases) {
    SCOPED_TRACE(label);
    auto picker = add(std::make_shared<MyPickerList>());
    picker->setDataProvider(std::make_shared<controls::ListCollection>(platform::runtime::ValueList{item}));
    // The visible text is read only after validation has carried the selection into the picker's
    // display.
    validateAll();
    ASSERT_EQ(picker->selectedIndex(), 0);
    EXPECT_EQ(picker->itemToLabel(item), label);
    EXPECT_EQ(picker->visibleText(), label);
  }
}

TEST_F(InputControlsTest, PickerOpensThroughTheAppManagerAndNotWhileEmpty) {
  auto picker = add(std::make_shared<MyPickerList>());
  validateAll();
  EXPECT_NE(std::dynamic_pointer_cast<MyVerticalCenteredPopUpContentManager>(picker->popUpContentManager()), nullptr);
  // No list has arrived yet, so the call must do nothing and leave the picker closed.
  picker->openList();
  EXPECT_FALSE(picker->isOpen());
  picker->setDataProvider(items(2));
  validateAll();
  EXPECT_EQ(picker->visibleText(), "item 0");
  picker->openList();
  EXPECT_TRUE(picker->isOpen());
  // Closed again so that no open pop-up is left on the stage when the fixture is taken down.
  picker->closeList();
}

TEST_F(InputControlsTest, LabelMeasuresEveryNewTextBeforeCuttingIt) {
  constexpr int kCutWidth = 120;
  // Seventeen characters of three bytes each in UTF-8, 51 in all. The sizes below are counted in
  // bytes, and the three dots also make three.
  const std::string longText = "东风悦达起亚智跑车友会精华帖子标题";
  auto label = add(std::make_shared<MyLabel>());
  label->setText(longText);
  // Read before a width is set, as the reference that the last long text must reach again.
  const int longNatural = label->naturalWidth();
  ASSERT_GT(longNatural, kCutWidth);
  label->setWidth(kCutWidth);
  validateAll();
  // Guards the substr calls: on a shorter text size() - 3 would wrap round and substr would throw.
  ASSERT_GE(label->text().size(), 3u);
  EXPECT_EQ(label->text().substr(label->text().size() - 3), "...");
  // Fewer than 54 bytes means that at least one character went. Five kept characters, for
  // instance, would give 15 + 3 = 18.
  EXPECT_LT(label->text().size(), longText.size() + 3);
  EXPECT_TRUE(longText.starts_with(label->text().substr(0, label->text().size() - 3)));
  EXPECT_LT(label->width(), kCutWidth + 30);  // its own width: the cut text plus the dots

  // A short text in the reused label is measured anew and is not cut.
  label->setText("车友会");
  validateAll();
  EXPECT_EQ(label->text(), "车友会");
  EXPECT_LT(label->naturalWidth(), kCutWidth);
  // An uncut text leaves the label at the width it was given, unlike the cut one above.
  EXPECT_EQ(label->width(), kCutWidth);

  // And a long one after a short one is cut again.
  label->setText(longText);
  validateAll();
  EXPECT_EQ(label->naturalWidth(), longNatural);
  EXPECT_EQ(label->text().substr(label->text().size() - 3), "...");

  // A text that holds dots of its own is never cut.
  const std::string dotted = longText + "...";
  // It is wider than the label and still stays whole, so a caller's text with dots goes through
  // untouched.
  label->setText(dotted);
  validateAll();
  EXPECT_EQ(label->text(), dotted);
}

TEST_F(InputControlsTest, DateInputAsksTheDatePickerOnADevice) {
  // App data with device info makes isApp true, which decides between the date request and
  // ordinary focus.
  Data::getInstance().appData = AppData("app", platform::runtime::DeviceInfo{});
  ASSERT_TRUE(Data::getInstance().appData.isApp());
  // Set before the input is made, since the editor is taken from this factory.
  controls::KitDefaults::textEditorFactory = MyNativeTextEditor::factory();
  std::vector<Value> requests;
  // Stands in the place of the screen that owns the date picker: it collects the requests and
  // answers them by hand below.
  auto channel = MvcEventDispatcher::getInstance(MvcEventDispatcher::APP_MAIN);
  auto id = channel->addEventListener(std::string(MyTextInput::DATE_PICKER),
                                            [&](platform::display::Event& e) { requests.push_back(e.data()); });

  auto input = add(std::make_shared<MyTextInput>());
  input->setSize(300, 60);
  validateAll();
  tap(10, 10);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].get("date").isNullish());
  EXPECT_FALSE(input->hasFocus());  // no keyboard on a device

  // The request carries its own answer path: calling func writes the date into the input. A string
  // and a record of year, month and day are both accepted, and the text has no leading zeros.
  requests[0].get("func")({Value("2014-03-07")});
  EXPECT_EQ(input->text(), "2014-3-7");
  tap(10, 10);
  ASSERT_EQ(requests.size(), 2u);
  // The second request passes on the date as it was given, not the shortened form on display.
  EXPECT_EQ(requests[1].get("date").toString(), "2014-03-07");
  requests[1].get("func")({Value::object({{"year", 2015}, {"month", 12}, {"day", 31}})});
  EXPECT_EQ(input->text(), "2015-12-31");

  // The editor is the app's, with its hidden measuring field in the app font on the overlay.
  auto* editor = dynamic_cast<MyNativeTextEditor*>(input->textEditor());
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->measuringField(), nullptr);
  EXPECT_EQ(editor->measuringField()->parent(), display.overlay().get());
  EXPECT_FALSE(editor->measuringField()->visible());
  EXPECT_EQ(editor->measuringField()->defaultTextFormat().size, MyNativeTextEditor::kMeasuringFontSize);
  // Ends the listening before requests, which the lambda refers to, goes out of scope.
  id.reset();
}

// The same tap without app data set: no request goes out and the input takes the focus.
TEST_F(InputControlsTest, DateInputOffADeviceIsAnOrdinaryInput) {
  std::vector<Value> requests;
  auto channel = MvcEventDispatcher::getInstance(MvcEventDispatcher::APP_MAIN);
  const auto listening = channel->addEventListener(std::string(MyTextInput::DATE_PICKER),
                            [&](platform::display::Event& e) { requests.push_back(e.data()); });
  auto input = add(std::make_shared<MyTextInput>());
  input->setSize(300, 60);
  validateAll();
  tap(10, 10);
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(input->hasFocus());
}

}  // namespace
}  // namespace app

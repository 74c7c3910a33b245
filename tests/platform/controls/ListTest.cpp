#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/HorizontalLayout.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Quad.h"

namespace platform::controls::test {
namespace {

using runtime::Value;

// A row of a fixed height that shows its item's "label"; optionally with a
// button at its right end.
class TextRow : public ListItemRenderer {
 public:
  explicit TextRow(double height = 100, bool withButton = false) : withButton_(withButton) { setHeight(height); }
  std::string shown;
  std::shared_ptr<Button> button;
  int buttonTriggers = 0;
  int rowTriggers = 0;

 protected:
  void initialize() override {
    listening_.push_back(addEventListener(display::Event::TRIGGERED, [this](display::Event&) { ++rowTriggers; }));
    if (!withButton_) return;
    button = std::make_shared<Button>();
    button->setDefaultSkin(std::make_shared<display::Quad>(100, 60));
    button->setPosition(500, 20);
    listening_.push_back(button->addEventListener(display::Event::TRIGGERED, [this](display::Event&) { ++buttonTriggers; }));
    addChild(button);
  }
  void commitData() override { shown = data().isNull() ? "" : data().get("label").toString(); }

 private:
  bool withButton_;
  std::vector<platform::base::Subscription> listening_;
};

std::shared_ptr<ListCollection> rows(int n, const std::string& prefix = "row ") {
  runtime::ValueList items;
  for (int i = 0; i < n; ++i) items.push_back(Value::object({{"label", prefix + std::to_string(i)}}));
  return std::make_shared<ListCollection>(std::move(items));
}

// A 640 x 400 list at y 100 of 100-high rows; events are recorded.
class ListTest : public ControlsFixture {
 protected:
  static constexpr double kTop = 100;

  std::shared_ptr<List> makeList(int items, bool withButtons = false) {
    auto list = std::make_shared<List>();
    list->setItemRendererFactory([withButtons] { return std::make_shared<TextRow>(100, withButtons); });
    list->setDataProvider(rows(items));
    list->setSize(640, 400);
    list->setY(kTop);
    listening_.push_back(list->addEventListener(display::Event::CHANGE, [this, l = list.get()](display::Event&) {
      changes.push_back(l->selectedIndex());
    }));
    listening_.push_back(list->addEventListener(List::ITEM_TAPPED,
                           [this](display::Event& e) { tapped.push_back(e.data().get("index").toInt32()); }));
    add(list);
    frame();
    return list;
  }
  static TextRow& row(const List& list, int index) {
    auto r = list.itemRendererAt(index);
    EXPECT_NE(r, nullptr) << "no row for item " << index;
    return static_cast<TextRow&>(*r);
  }

  std::vector<int> changes;
  std::vector<int> tapped;
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(ListTest, AVirtualListHoldsOnlyTheRowsInViewAndAReusedRowShowsItsNewItem) {
  auto list = makeList(1000);
  ASSERT_EQ(list->itemRenderers().size(), 4u);  // 400 / 100
  EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 1000 * 100 - 400);
  auto firstRow = list->itemRenderers().front();

  list->setVerticalScrollPosition(2050);  // items 20 (half) .. 24 (half)
  frame();
  const auto held = list->itemRenderers();
  ASSERT_EQ(held.size(), 5u);
  for (std::size_t i = 0; i < held.size(); ++i) {
    EXPECT_EQ(held[i]->index(), 20 + int(i));
    EXPECT_EQ(static_cast<TextRow&>(*held[i]).shown, "row " + std::to_string(20 + i));
    EXPECT_DOUBLE_EQ(held[i]->y(), (20 + int(i)) * 100.0);
  }
  EXPECT_LE(list->itemRendererCount(), 5 + 2);
  // The row that showed item 0 was reused for one of the new items, and shows that one.
  ASSERT_GE(firstRow->index(), 20);
  ASSERT_LT(firstRow->index(), 25);
  EXPECT_EQ(static_cast<TextRow&>(*firstRow).shown, "row " + std::to_string(firstRow->index()));
  // A tap lands on the item under the finger, not on what the row showed first.
  tap(10, kTop + 75);  // 2050 + 75: item 21
  EXPECT_EQ(list->selectedIndex(), 21);
}

// A row that counts how often any row showed an item.
class CountingRow : public ListItemRenderer {
 public:
  explicit CountingRow(int* commits) : commits_(commits) { setHeight(100); }
  std::string shown;

 protected:
  void commitData() override {
    ++*commits_;
    shown = data().isNull() ? "" : data().get("label").toString();
  }

 private:
  int* commits_;
};

// A list as high as all its rows inside a scroll container (the news home's
// way) makes, measures and draws only the rows that show through the
// container, however many records it holds, and follows the container's scrolling.
TEST_F(ListTest, AListScrolledByAContainerAroundItMakesOnlyTheRowsThatShow) {
  constexpr int kRecords = 100000;
  int commits = 0;
  auto list = std::make_shared<List>();
  list->setItemRendererFactory([&commits] { return std::make_shared<CountingRow>(&commits); });
  list->setDataProvider(rows(kRecords));
  list->setVerticalScrollPolicy(ScrollPolicy::Off);
  list->setSize(640, kRecords * 100.0);
  auto outer = std::make_shared<ScrollContainer>();
  outer->setSize(640, 800);
  outer->setY(200);
  auto header = std::make_shared<display::Quad>(640, 300);
  outer->addContent(header);
  list->setY(300);
  outer->addContent(list);
  add(outer);
  frame();
  // 800 high, 300 of them the header: rows 0..4 show.
  EXPECT_EQ(list->itemRenderers().size(), 5u);
  EXPECT_LE(list->itemRendererCount(), 6);
  EXPECT_LE(commits, 12) << "rows were made or measured for records that do not show";

  commits = 0;
  outer->setVerticalScrollPosition(300 + 50000 * 100.0 + 50);  // item 50000, half of it above the top
  frame();
  const auto shown = list->itemRenderers();
  ASSERT_EQ(shown.size(), 9u);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i]->index(), 50000 + int(i));
    EXPECT_EQ(static_cast<CountingRow&>(*shown[i]).shown, "row " + std::to_string(50000 + i));
  }
  EXPECT_LE(list->itemRendererCount(), 11);
  EXPECT_LE(commits, 20);

  // Off the stage's bottom edge nothing more is made either.
  outer->setSize(640, 5000);
  frame();
  EXPECT_LE(list->itemRendererCount(), int(std::ceil(kHeight / 100)) + 2);
}

TEST_F(ListTest, TapsSelectAndEveryTapIsAnnouncedAlsoOnTheSelectedRow) {
  auto list = makeList(10);
  tap(10, kTop + 250);
  EXPECT_EQ(list->selectedIndex(), 2);
  EXPECT_TRUE(list->selectedItem().strictEquals(list->dataProvider()->getItemAt(2)));
  EXPECT_TRUE(row(*list, 2).isSelected());
  EXPECT_EQ(row(*list, 2).rowTriggers, 1);
  tap(10, kTop + 250);  // the selected row again: no change, but it is heard
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(tapped, (std::vector<int>{2, 2}));

  // An item added before the selection moves it with its item; removing the item clears it.
  list->dataProvider()->addItemAt(Value::object({{"label", "new"}}), 0);
  EXPECT_EQ(list->selectedIndex(), 3);
  list->dataProvider()->removeItemAt(3);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(changes, (std::vector<int>{2, 3, -1}));

  list->setSelectedIndex(4);
  list->clearSelection();
  EXPECT_EQ(changes.back(), -1);
  list->setSelectedIndex(5);
  list->setDataProvider(rows(3, "other "));  // new data: nothing selected, and said so
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(changes, (std::vector<int>{2, 3, -1, 4, -1, 5, -1}));
  frame();
  EXPECT_EQ(row(*list, 0).shown, "other 0");

  list->setIsSelectable(false);
  tap(10, kTop + 150);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_EQ(tapped.back(), 1);  // a list without selection still hears taps
}

TEST_F(ListTest, NullAndEmptyDataDiffer) {
  auto list = makeList(3);
  list->setDataProvider(std::make_shared<ListCollection>());
  frame();
  ASSERT_NE(list->dataProvider(), nullptr);
  EXPECT_EQ(list->dataProvider()->length(), 0);
  EXPECT_TRUE(list->itemRenderers().empty());
  list->setDataProvider(nullptr);
  frame();
  EXPECT_EQ(list->dataProvider(), nullptr);
  EXPECT_TRUE(list->itemRenderers().empty());
  EXPECT_EQ(list->selectedItem().type(), Value::Type::Null);
}

TEST_F(ListTest, AButtonInARowTakesItsTapAndADragFromItScrollsTheListInstead) {
  auto list = makeList(20, true);
  TextRow& first = row(*list, 0);
  ASSERT_NE(first.button, nullptr);

  tap(550, kTop + 50);  // on row 0's button
  EXPECT_EQ(first.buttonTriggers, 1);
  EXPECT_EQ(first.rowTriggers, 0);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_TRUE(tapped.empty());

  // A finger dragging up from row 1's button: the list scrolls and claims the
  // touch, so the button, still under the finger when it lets go, does not trigger.
  TextRow& second = row(*list, 1);
  drag(550, kTop + 150, 550, kTop + 90, 8, 200);
  const double scrolled = list->verticalScrollPosition();
  EXPECT_GT(scrolled, 30);
  EXPECT_TRUE(second.button->getBounds(nullptr).contains(550, kTop + 90));
  EXPECT_EQ(second.buttonTriggers, 0);
  EXPECT_EQ(first.buttonTriggers, 1);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_TRUE(tapped.empty());

  // A drag that starts on the row itself neither presses nor selects it.
  touchBegan(10, kTop + 250);
  const auto pressed = list->itemRendererAt(int((250 + scrolled) / 100));
  ASSERT_NE(pressed, nullptr);
  EXPECT_TRUE(pressed->isPressed());
  for (int i = 1; i <= 5; ++i) {
    frame();
    touchMoved(10, kTop + 250 - 10 * i);
  }
  EXPECT_FALSE(pressed->isPressed());
  touchEnded(10, kTop + 200);
  EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListTest, RowsOfEveryItemFollowTheirOwnHeights) {
  // Every row made (no virtual layout), each as high as its item asks; a row that grows moves the rest.
  auto list = std::make_shared<List>();
  auto layout = std::make_shared<VerticalLayout>();
  layout->setGap(10);
  layout->setPaddingTop(5);
  list->setLayout(layout);
  list->setItemRendererFactory([] { return std::make_shared<TextRow>(50); });
  list->setDataProvider(rows(30));
  list->setSize(640, 400);
  add(list);
  frame();
  ASSERT_EQ(list->itemRenderers().size(), 30u);
  EXPECT_DOUBLE_EQ(list->itemRendererAt(3)->y(), 5 + 3 * 60);
  EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 5 + 30 * 50 + 29 * 10 - 400);

  list->itemRendererAt(1)->setHeight(150);
  frame();
  EXPECT_DOUBLE_EQ(list->itemRendererAt(3)->y(), 5 + 3 * 60 + 100);
  EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 5 + 30 * 50 + 29 * 10 + 100 - 400);
}

TEST_F(ListTest, AVirtualListWithRowsOfTheirOwnHeightsPlacesThemByMeasure) {
  auto list = std::make_shared<List>();
  auto layout = std::make_shared<VerticalLayout>();
  layout->setUseVirtualLayout(true);
  layout->setHasVariableItemDimensions(true);
  list->setLayout(layout);
  // Odd items are twice as high.
  list->setItemRendererFactory([] { return std::make_shared<TextRow>(50); });
  list->setDataProvider(rows(200));
  list->setSize(640, 400);
  add(list);
  frame();
  for (const auto& r : list->itemRenderers()) r->setHeight(r->index() % 2 ? 100 : 50);
  frame();
  // Rows 0..3 measured: 50 + 100 + 50 + 100.
  EXPECT_DOUBLE_EQ(list->itemRendererAt(3)->y(), 200);
  EXPECT_DOUBLE_EQ(list->itemRendererAt(4)->y(), 300);
}

TEST_F(ListTest, TiledRowsFitAsManyColumnsAsTheWidthHolds) {
  auto list = std::make_shared<List>();
  auto layout = std::make_shared<TiledRowsLayout>();
  layout->setGap(20);
  layout->setUseSquareTiles(false);
  layout->setHorizontalAlign(HorizontalAlign::Left);
  list->setLayout(layout);
  list->setItemRendererFactory([] {
    auto r = std::make_shared<TextRow>(140);
    r->setWidth(180);
    return r;
  });
  list->setDataProvider(rows(7));
  list->setSize(640, 400);
  add(list);
  frame();
  // (640 + 20) / (180 + 20) = 3 columns, 3 rows.
  EXPECT_DOUBLE_EQ(list->itemRendererAt(2)->x(), 400);
  EXPECT_DOUBLE_EQ(list->itemRendererAt(3)->x(), 0);
  EXPECT_DOUBLE_EQ(list->itemRendererAt(3)->y(), 160);
  EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 3 * 140 + 2 * 20 - 400);
}

TEST_F(ListTest, AHorizontalListPlacesItemsSideBySideAndMakesOnlyThoseInView) {
  auto list = std::make_shared<List>();
  auto layout = std::make_shared<HorizontalLayout>();
  layout->setGap(10);
  layout->setUseVirtualLayout(true);
  layout->setVerticalAlign(VerticalAlign::Justify);
  list->setLayout(layout);
  list->setItemRendererFactory([] {
    auto r = std::make_shared<TextRow>();
    r->setWidth(200);
    return r;
  });
  list->setDataProvider(rows(100));
  list->setSize(640, 150);
  add(list);
  frame();
  EXPECT_DOUBLE_EQ(list->maxHorizontalScrollPosition(), 100 * 200 + 99 * 10 - 640);
  EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 0);
  list->setHorizontalScrollPosition(2100);  // items 10 (from 2100) .. 13 (from 2730)
  frame();
  const auto held = list->itemRenderers();
  ASSERT_EQ(held.size(), 4u);
  EXPECT_EQ(held.front()->index(), 10);
  EXPECT_DOUBLE_EQ(held[1]->x(), 11 * 210);
  EXPECT_DOUBLE_EQ(held[1]->height(), 150);  // stretched across
  EXPECT_EQ(static_cast<TextRow&>(*held[1]).shown, "row 11");
}

}  // namespace
}  // namespace platform::controls::test

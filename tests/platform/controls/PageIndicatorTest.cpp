/*
 * Checks how a page indicator measures itself and turns taps into page changes. SetUp() builds a
 * five-page indicator with named symbols and records the selected index at each change event. By
 * default a tap moves one page towards its side of the selected symbol, while precise mode jumps
 * to the page nearest the tap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/PageIndicator.h"
#include "platform/display/Quad.h"

namespace platform::controls {
namespace {

class PageIndicatorTest : public test::ControlsFixture {
 protected:
  // Five 10 x 10 symbols 10 apart with padding 6: symbol i spans x 6 + 20i .. 16 + 20i.
  void SetUp() override {
    indicator->setPageCount(5);
    indicator->setGap(10);
    indicator->setPadding(6);
    // The two factories differ just in the name they give, so a test can tell from name() which
    // one made a symbol.
    indicator->setNormalSymbolFactory([] { return named("normal"); });
    indicator->setSelectedSymbolFactory([] { return named("selected"); });
    add(indicator);
    indicator->validate();
    listening_.push_back(indicator->addEventListener(display::Event::CHANGE,
                                [this](display::Event&) { changes.push_back(indicator->selectedIndex()); }));
  }
  static std::shared_ptr<display::DisplayObject> named(const char* name) {
    auto q = std::make_shared<display::Quad>(10, 10);
    q->setName(name);
    return q;
  }
  std::shared_ptr<PageIndicator> indicator = std::make_shared<PageIndicator>();
  std::vector<int> changes;
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(PageIndicatorTest, ItMeasuresItsSymbolsAndShowsTheSelectedOne) {
  // Five symbols have four gaps between them, so the width is 6 + 50 + 40 + 6 = 102.
  EXPECT_DOUBLE_EQ(indicator->width(), 6 + 5 * 10 + 4 * 10 + 6);
  EXPECT_DOUBLE_EQ(indicator->height(), 22);
  indicator->setSelectedIndex(3);
  indicator->validate();
  EXPECT_EQ(indicator->symbols()[3]->name(), "selected");
  EXPECT_EQ(indicator->symbols()[0]->name(), "normal");
  EXPECT_DOUBLE_EQ(indicator->symbols()[3]->x(), 66);
}

TEST_F(PageIndicatorTest, ATapMovesOnePageTowardsItsSideAndStopsAtTheEnds) {
  // Page 0 ends at x 16, so 80 is to its right and selects page 1, although symbol 3 is much
  // nearer. Page 1 ends at 36, so 95 leads on to page 2.
  tap(80, 11);  // right of page 0
  tap(95, 11);
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));
  tap(3, 11);  // left of page 2, in the padding
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
  indicator->setSelectedIndex(4);
  indicator->validate();
  changes.clear();
  tap(100, 11);  // right of the last page
  EXPECT_TRUE(changes.empty());
}

TEST_F(PageIndicatorTest, InPreciseModeATapSelectsTheNearestPage) {
  indicator->setInteractionMode(PageIndicator::InteractionMode::Precise);
  // Symbol 3 spans 66 to 76, so the tap goes straight from page 0 to page 3 with a single change
  // event.
  tap(68, 11);
  EXPECT_EQ(changes, (std::vector<int>{3}));
}

}  // namespace
}  // namespace platform::controls

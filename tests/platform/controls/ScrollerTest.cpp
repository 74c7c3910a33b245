#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/display/Quad.h"

namespace platform::controls::test {
namespace {

using runtime::Value;

class BlockRow : public ListItemRenderer {
 public:
  BlockRow(double width, double height) {
    if (!std::isnan(width)) setWidth(width);
    setHeight(height);
  }
};

std::shared_ptr<ListCollection> items(int n) {
  runtime::ValueList v;
  for (int i = 0; i < n; ++i) v.push_back(Value::object({{"n", i}}));
  return std::make_shared<ListCollection>(std::move(v));
}

// A vertical list 640 x 400 at the top of the stage, 20 rows of 100 (maximum
// 1600), with every scroll position, release and rest recorded.
class ScrollerTest : public ControlsFixture {
 protected:
  static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

  std::shared_ptr<List> makeList(int rows = 20) {
    auto list = std::make_shared<List>();
    list->setItemRendererFactory([] { return std::make_shared<BlockRow>(kNaN, 100); });
    list->setDataProvider(items(rows));
    list->setSize(640, 400);
    listen(*list);
    add(list);
    frame();
    return list;
  }
  void listen(Scroller& s) {
    listening_.push_back(s.addEventListener(display::Event::SCROLL, [this, &s](display::Event&) {
      positions.push_back(s.verticalScrollPosition());
      horizontalPositions.push_back(s.horizontalScrollPosition());
    }));
    listening_.push_back(s.addEventListener(Scroller::END_INTERACTION,
                       [this](display::Event& e) { releasedAt.push_back(e.data().get("verticalScrollPosition").toNumber()); }));
    listening_.push_back(s.addEventListener(Scroller::SCROLL_COMPLETE, [this](display::Event&) { ++completions; }));
  }
  std::vector<double> positionsSince(std::size_t from) const {
    return {positions.begin() + std::min(from, positions.size()), positions.end()};
  }

  std::vector<double> positions, horizontalPositions, releasedAt;
  int completions = 0;
  std::vector<platform::base::Subscription> listening_;
};

TEST_F(ScrollerTest, ElasticEdgesLetTheContentBePulledPastBothEndsAndSettleBack) {
  auto list = makeList();

  // Down past the top: the finger travels 300, the content follows by a third once the drag starts.
  drag(10, 50, 10, 350, 10, 200);
  ASSERT_EQ(releasedAt.size(), 1u);
  EXPECT_LT(releasedAt[0], -70);
  EXPECT_NEAR(releasedAt[0], -(300 - 30) * Scroller::kDefaultElasticity, 1e-9);
  const std::size_t afterRelease = positions.size();
  advance(1000);
  auto back = positionsSince(afterRelease);
  ASSERT_GE(back.size(), 5u);  // a scroll event every frame of the way back
  EXPECT_TRUE(std::is_sorted(back.begin(), back.end()));
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
  EXPECT_FALSE(list->isScrolling());
  EXPECT_EQ(completions, 1);

  // Up past the end.
  list->setVerticalScrollPosition(1600);
  drag(10, 350, 10, 50, 10, 200);
  ASSERT_EQ(releasedAt.size(), 2u);
  EXPECT_GT(releasedAt[1], 1600 + 60);
  EXPECT_GT(*std::max_element(positions.begin(), positions.end()), 1660);
  advance(1000);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 1600);
  EXPECT_EQ(completions, 2);
}

TEST_F(ScrollerTest, StopScrollingHoldsTheContentInThePullZoneUntilItIsScrolledOn) {
  auto list = makeList();
  // A refresh strip behind the rows, as the paged list keeps one.
  auto strip = std::make_shared<display::Quad>(640, 60);
  list->addChildAt(strip, 0);
  double heldAt = 0;
  bool armed = false;
  const auto listening = list->addEventListener(display::Event::SCROLL, [&](display::Event&) {
    const double v = list->verticalScrollPosition();
    if (armed && v > -70 && v < -10) {
      armed = false;
      heldAt = v;
      list->stopScrolling();
    }
  });
  const auto listening2 = list->addEventListener(Scroller::END_INTERACTION, [&](display::Event&) { armed = true; });
  drag(10, 50, 10, 350, 10, 200);
  advance(2000);
  ASSERT_LT(heldAt, -10);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), heldAt);
  EXPECT_FALSE(list->isScrolling());
  EXPECT_EQ(completions, 1);
  // The strip stays put, bottom-most, uncovered by the rows held below it.
  EXPECT_EQ(list->getChildAt(0), strip.get());
  EXPECT_DOUBLE_EQ(strip->y(), 0);
  EXPECT_DOUBLE_EQ(list->viewPort()->y(), -heldAt);
  EXPECT_DOUBLE_EQ(list->itemRendererAt(0)->localToGlobal({0, 0}).y, -heldAt);

  // Scrolling to where it is holds it for the time given, then it settles.
  list->scrollToPosition(kNaN, list->verticalScrollPosition(), 0.5);
  advance(400);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), heldAt);
  EXPECT_TRUE(list->isScrolling());
  advance(1200);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
  EXPECT_EQ(completions, 2);
}

TEST_F(ScrollerTest, WithoutElasticEdgesTheContentStopsAtBothEnds) {
  auto list = makeList();
  list->setHasElasticEdges(false);
  drag(10, 50, 10, 350, 10, 200);
  list->setVerticalScrollPosition(1600);
  drag(10, 350, 10, 50, 10, 200);
  advance(1000);
  EXPECT_GE(*std::min_element(positions.begin(), positions.end()), 0);
  EXPECT_LE(*std::max_element(positions.begin(), positions.end()), 1600);

  // A list that fits its rows has nothing to drag without elastic edges.
  auto shortList = makeList(2);
  shortList->setHasElasticEdges(false);
  positions.clear();
  drag(10, 50, 10, 350, 10, 200);
  EXPECT_TRUE(positions.empty());
}

TEST_F(ScrollerTest, AFlickThrowsTheContentOnAndItSlowsDownToRest) {
  auto list = makeList(200);
  drag(10, 350, 10, 150, 4);  // 200 in four frames, let go while moving
  const double atRelease = list->verticalScrollPosition();
  std::vector<double> steps;
  double last = atRelease;
  for (int i = 0; i < 30; ++i) {
    frame();
    steps.push_back(list->verticalScrollPosition() - last);
    last = list->verticalScrollPosition();
  }
  EXPECT_GT(steps.front(), 0);
  EXPECT_GT(steps.front(), steps.back());
  EXPECT_TRUE(std::is_sorted(steps.rbegin(), steps.rend()));  // every frame a little slower
  EXPECT_TRUE(list->isScrolling());
  advance(5000);
  EXPECT_FALSE(list->isScrolling());
  EXPECT_EQ(completions, 1);
  EXPECT_GT(list->verticalScrollPosition(), atRelease + 200);
  EXPECT_LE(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
}

TEST_F(ScrollerTest, AThrowKeepsTheDisplaysFramesComingUntilItRestsAndNoLonger) {
  auto list = makeList(200);
  advance(500);
  ASSERT_FALSE(display.wantsFrames()) << "a resting list asks for no frame";
  drag(10, 350, 10, 150, 4);
  int framesWhileMoving = 0;
  while (list->isScrolling() && framesWhileMoving < 2000) {
    EXPECT_TRUE(display.wantsFrames());
    frame();
    ++framesWhileMoving;
  }
  EXPECT_GT(framesWhileMoving, 30) << "the throw ran on frames";
  advance(200);  // the rest's last repaint and validation
  EXPECT_FALSE(display.wantsFrames());
  EXPECT_FALSE(rt.scheduler.nextDue().has_value()) << "nothing wakes the loop once the throw rested";
}

TEST_F(ScrollerTest, ATouchOnMovingContentStopsItAndIsNoTap) {
  auto list = makeList(200);
  int tapped = 0;
  const auto listening = list->addEventListener(List::ITEM_TAPPED, [&](display::Event&) { ++tapped; });
  drag(10, 350, 10, 150, 4);
  advanceFrames(3);
  ASSERT_TRUE(list->isScrolling());
  touchBegan(10, 200);
  const double caught = list->verticalScrollPosition();
  advanceFrames(10);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), caught);
  touchEnded(10, 200);
  EXPECT_EQ(tapped, 0);
  EXPECT_EQ(list->selectedIndex(), -1);
  EXPECT_FALSE(list->isScrolling());
}

// A carousel: five pages of one 640 x 360 picture each.
TEST_F(ScrollerTest, AHorizontallyPagedListSettlesOnWholePages) {
  auto list = std::make_shared<List>();
  auto layout = std::make_shared<TiledRowsLayout>();
  layout->setPaging(TiledRowsLayout::Paging::Horizontal);
  layout->setUseSquareTiles(false);
  layout->setUseVirtualLayout(true);
  list->setLayout(layout);
  list->setItemRendererFactory([] { return std::make_shared<BlockRow>(640, 360); });
  list->setDataProvider(items(5));
  list->setSize(640, 360);
  list->setSnapToPages(true);
  list->setHasElasticEdges(false);
  listen(*list);
  add(list);
  frame();
  ASSERT_DOUBLE_EQ(list->maxHorizontalScrollPosition(), 4 * 640);
  EXPECT_EQ(list->horizontalPageCount(), 5);

  drag(500, 100, 300, 100, 10, 200);  // slowly, less than half a page: back to page 0
  advance(1000);
  EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 0);
  drag(500, 100, 100, 100, 10, 200);  // slowly, more than half a page: page 1
  advance(1000);
  EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 640);
  EXPECT_EQ(list->horizontalPageIndex(), 1);
  drag(500, 100, 420, 100, 2);  // a short quick flick: on to the next page
  advance(1000);
  EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 1280);
  // At rest on a page, only that page has a row, showing its item.
  ASSERT_EQ(list->itemRenderers().size(), 1u);
  EXPECT_EQ(list->itemRenderers()[0]->index(), 2);
  EXPECT_DOUBLE_EQ(list->itemRenderers()[0]->x(), 1280);

  list->scrollToPageIndex(4, 0, 0.25);
  advance(400);
  EXPECT_EQ(list->horizontalPageIndex(), 4);
  drag(100, 100, 600, 100, 10);  // far past the last page the other way: never beyond the first
  drag(100, 100, 600, 100, 10);
  drag(100, 100, 600, 100, 10);
  advance(1000);
  EXPECT_GE(*std::min_element(horizontalPositions.begin(), horizontalPositions.end()), 0);
  EXPECT_DOUBLE_EQ(std::fmod(list->horizontalScrollPosition(), 640), 0);
  EXPECT_TRUE(std::all_of(positions.begin(), positions.end(), [](double v) { return v == 0; }));
}

// The desktop's wheel goes through the display to the object under the pointer.
TEST_F(ScrollerTest, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
  auto list = makeList();
  display.wheel(100, 100, 250);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 250);
  frame();
  // The rows that came into view were made, and the list is at rest again.
  EXPECT_FALSE(list->isScrolling());
  EXPECT_EQ(completions, 1);
  const auto& rows = list->viewPort()->children();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r->visible() && r->y() == 600; }));

  display.wheel(100, 100, 5000);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 1600);
  display.wheel(100, 100, 300);  // at the end it stays there
  display.wheel(100, 100, -5000);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
  display.wheel(100, 100, -300);
  display.wheel(100, 600, 300);  // below the list: nothing of it
  advance(1000);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
  EXPECT_TRUE(std::all_of(positions.begin(), positions.end(), [](double v) { return v >= 0 && v <= 1600; }));
  EXPECT_EQ(completions, 3);
}

TEST_F(ScrollerTest, TheWheelStopsAThrowAndScrollsOnFromWhereTheContentIs) {
  auto list = makeList();
  drag(10, 350, 10, 150, 4);
  advanceFrames(3);
  ASSERT_TRUE(list->isScrolling());
  const double thrownTo = list->verticalScrollPosition();
  display.wheel(100, 100, 100);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), thrownTo + 100);
  advance(2000);
  EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), thrownTo + 100);
  EXPECT_FALSE(list->isScrolling());
}

// A list inside a scroll container (the news home's official list) and a
// horizontal carousel in it: the innermost scroller that can still move
// vertically takes the wheel.
TEST_F(ScrollerTest, TheWheelGoesOnToTheScrollerAroundOnceTheInnerOneIsAtItsEnd) {
  auto outer = std::make_shared<ScrollContainer>();
  outer->setSize(640, 600);
  listen(*outer);
  add(outer);
  auto inner = std::make_shared<List>();
  inner->setItemRendererFactory([] { return std::make_shared<BlockRow>(kNaN, 100); });
  inner->setDataProvider(items(5));
  inner->setSize(640, 300);  // 500 of rows: 200 to scroll
  outer->addContent(inner);
  auto carousel = std::make_shared<List>();
  auto tiles = std::make_shared<TiledRowsLayout>();
  tiles->setPaging(TiledRowsLayout::Paging::Horizontal);
  tiles->setUseSquareTiles(false);
  carousel->setLayout(tiles);
  carousel->setItemRendererFactory([] { return std::make_shared<BlockRow>(640, 200); });
  carousel->setDataProvider(items(3));
  carousel->setSize(640, 200);
  carousel->setY(300);
  outer->addContent(carousel);
  auto rest = outer->addContent(std::make_shared<display::Quad>(640, 1000));
  rest->setY(500);  // content 1500: 900 to scroll
  frame();
  ASSERT_DOUBLE_EQ(inner->maxVerticalScrollPosition(), 200);
  ASSERT_DOUBLE_EQ(outer->maxVerticalScrollPosition(), 900);

  display.wheel(100, 100, 150);
  EXPECT_DOUBLE_EQ(inner->verticalScrollPosition(), 150);
  EXPECT_DOUBLE_EQ(outer->verticalScrollPosition(), 0);
  display.wheel(100, 100, 150);  // the inner list reaches its end; the rest of that turn stays with it
  EXPECT_DOUBLE_EQ(inner->verticalScrollPosition(), 200);
  EXPECT_DOUBLE_EQ(outer->verticalScrollPosition(), 0);
  display.wheel(100, 100, 150);
  EXPECT_DOUBLE_EQ(inner->verticalScrollPosition(), 200);
  EXPECT_DOUBLE_EQ(outer->verticalScrollPosition(), 150);
  frame();
  // Over the carousel, which only scrolls sideways, the container scrolls.
  const double carouselTop = carousel->localToGlobal({0, 0}).y;
  display.wheel(100, carouselTop + 50, 600);
  EXPECT_DOUBLE_EQ(carousel->horizontalScrollPosition(), 0);
  EXPECT_DOUBLE_EQ(outer->verticalScrollPosition(), 750);
  display.wheel(100, carouselTop + 50, 600);
  EXPECT_DOUBLE_EQ(outer->verticalScrollPosition(), 900);
}

}  // namespace
}  // namespace platform::controls::test

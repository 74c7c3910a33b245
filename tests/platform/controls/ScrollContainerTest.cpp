/*
 * Checks how a ScrollContainer works out its scroll range from its content and how it shares a
 * drag with a list inside it. Each test adds content, runs a frame so that sizes and positions
 * settle, and then reads the result; a later change needs another frame before it is checked. The
 * range is the bottom of the content minus the height of the container, and never less than 0.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ControlsFixture.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Quad.h"

namespace platform::controls::test {
namespace {

std::shared_ptr<Control> box(double w, double h) {
  auto c = std::make_shared<Control>();
  c->setSize(w, h);
  return c;
}

class ScrollContainerTest : public ControlsFixture {
 protected:
  std::shared_ptr<ScrollContainer> makeContainer(double height) {
    auto c = std::make_shared<ScrollContainer>();
    c->setSize(640, height);
    add(c);
    return c;
  }
};

TEST_F(ScrollContainerTest, TheContentSizeFollowsAChildThatResizesItself) {
  auto container = makeContainer(300);
  auto navigatorLike = container->addContent(box(640, 1000));
  frame();
  // 1000 of content in a view of 300 leaves 700. At 1500 it is 1200, and at 200 the content fits,
  // so the range is 0 and not -100.
  EXPECT_DOUBLE_EQ(container->maxVerticalScrollPosition(), 700);
  // An inner control that sets its own height (a navigator sized by its screen) is followed.
  navigatorLike->setHeight(1500);
  frame();
  EXPECT_DOUBLE_EQ(container->maxVerticalScrollPosition(), 1200);
  navigatorLike->setHeight(200);
  frame();
  EXPECT_DOUBLE_EQ(container->maxVerticalScrollPosition(), 0);
  EXPECT_DOUBLE_EQ(container->height(), 300);  // the explicit height stays
}

TEST_F(ScrollContainerTest, PlacedChildrenKeepTheirPlaceAndStackedOnesFollowEachOther) {
  auto placed = makeContainer(300);
  auto a = placed->addContent(std::make_shared<display::Quad>(100, 100));
  a->setPosition(20, 400);
  frame();
  EXPECT_DOUBLE_EQ(a->y(), 400);
  // Without a layout the quad keeps its y: it ends at 400 + 100 = 500, which is 200 more than the
  // view.
  EXPECT_DOUBLE_EQ(placed->maxVerticalScrollPosition(), 200);

  auto stacked = makeContainer(300);
  auto layout = std::make_shared<VerticalLayout>();
  layout->setGap(10);
  stacked->setLayout(layout);
  auto first = stacked->addContent(box(640, 200));
  auto second = stacked->addContent(box(640, 250));
  frame();
  // 200 of the first box plus the gap of 10. When the first box grows to 300, the second moves to
  // 310.
  EXPECT_DOUBLE_EQ(second->y(), 210);
  first->setHeight(300);
  frame();
  EXPECT_DOUBLE_EQ(second->y(), 310);
  EXPECT_DOUBLE_EQ(stacked->maxVerticalScrollPosition(), 300 + 10 + 250 - 300);
  // A child removed no longer counts.
  stacked->removeContent(second.get());
  frame();
  // Only the first box is left, and its 300 fills the view exactly.
  EXPECT_DOUBLE_EQ(stacked->maxVerticalScrollPosition(), 0);
}

class Page : public ListItemRenderer {
 public:
  // As wide as the list, so each item makes one page: three pages are 1920 wide, and 1920 - 640
  // leaves 1280 to scroll.
  Page() { setSize(640, 200); }
};

TEST_F(ScrollContainerTest, AHorizontalListInsideScrollsSidewaysAndTheContainerUpAndDown) {
  auto container = makeContainer(400);
  container->setHasElasticEdges(false);
  auto carousel = std::make_shared<List>();
  auto layout = std::make_shared<TiledRowsLayout>();
  layout->setPaging(TiledRowsLayout::Paging::Horizontal);
  layout->setUseSquareTiles(false);
  carousel->setLayout(layout);
  carousel->setItemRendererFactory([] { return std::make_shared<Page>(); });
  carousel->setDataProvider(std::make_shared<ListCollection>(runtime::ValueList{1, 2, 3}));
  carousel->setSize(640, 200);
  carousel->setHasElasticEdges(false);
  container->addContent(carousel);
  container->addContent(box(640, 800))->setY(200);
  frame();
  // The lower box runs from 200 to 1000, and the view shows 400 of that.
  ASSERT_DOUBLE_EQ(container->maxVerticalScrollPosition(), 600);
  ASSERT_DOUBLE_EQ(carousel->maxHorizontalScrollPosition(), 1280);

  // The finger travels 300, but the check asks only for more than 200, since a drag moves the
  // content only after a first stretch.
  drag(500, 100, 200, 100, 10, 200);  // sideways on the carousel
  EXPECT_GT(carousel->horizontalScrollPosition(), 200);
  EXPECT_DOUBLE_EQ(container->verticalScrollPosition(), 0);

  const double h = carousel->horizontalScrollPosition();
  // Starts at y 190, still on the carousel's 200, so the direction of the drag and not its
  // starting point decides who scrolls.
  drag(300, 190, 300, 40, 10, 200);  // up and down on the carousel: the container takes it
  EXPECT_GT(container->verticalScrollPosition(), 100);
  EXPECT_DOUBLE_EQ(carousel->horizontalScrollPosition(), h);
}

}  // namespace
}  // namespace platform::controls::test

/*
 * Checks the layer stack of the app's root object: which layers exist, their order, and who
 * receives a touch. The interface layer comes when the root reaches the stage, while the camera
 * and top layers are made by their first read, so the order of calls in a test decides the order
 * on screen.
 */
#include <gtest/gtest.h>

#include "StartFixture.h"
#include "app/core/Main.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"

using app::Main;

namespace {

class MainTest : public app::testing::StartFixture {
 protected:
  // The root is made one turn after the start, hence the advance; the cast gives null if the root
  // is not a Main.
  std::shared_ptr<Main> startMain() {
    auto& manager = start();
    rt->advance(1);
    return std::dynamic_pointer_cast<Main>(manager.displayFramework()->root());
  }
};

TEST_F(MainTest, LayersStackInTheOrderFirstMade) {
  auto main = startMain();
  ASSERT_NE(main, nullptr);
  // Under the layers lies only the theme's background, made with the theme at start.
  const int below = main->numChildren() - 1;
  // Camera is read before top on purpose. With one background child, below is 1, so the layers
  // take indexes 1, 2 and 3 and the count becomes 4.
  auto* camera = main->cameraLayer().get();
  auto* top = main->topLayer().get();
  EXPECT_EQ(main->numChildren(), below + 3);
  EXPECT_EQ(main->getChildIndex(main->uiLayer().get()), below);
  EXPECT_EQ(main->getChildIndex(camera), below + 1);
  EXPECT_EQ(main->getChildIndex(top), below + 2);
  // Reads after the first make nothing new.
  EXPECT_EQ(main->topLayer().get(), top);
  EXPECT_EQ(main->numChildren(), below + 3);
}

TEST_F(MainTest, MaskIsHiddenInTopLayerAndTakesTouchesWhileShown) {
  auto main = startMain();
  auto& mask = main->maskLayer();
  EXPECT_EQ(mask->parent(), main->topLayer().get());
  EXPECT_FALSE(mask->visible());
  EXPECT_DOUBLE_EQ(mask->width(), 640);
  EXPECT_DOUBLE_EQ(mask->height(), 1136);
  // No camera layer was read here, so nothing lies between the two layers.
  EXPECT_EQ(main->getChildIndex(main->topLayer().get()), main->getChildIndex(main->uiLayer().get()) + 1);

  auto button = main->uiLayer()->addChild(std::make_shared<platform::display::Quad>(200, 100));
  auto* stage = main->stage();
  EXPECT_EQ(stage->hitTestStage(50, 50), button.get());
  mask->setVisible(true);
  // Almost transparent, yet the mask must still catch the touch at (50, 50) that the button got
  // before.
  mask->setAlpha(0.01);
  EXPECT_EQ(stage->hitTestStage(50, 50), mask.get());
  mask->setVisible(false);
  EXPECT_EQ(stage->hitTestStage(50, 50), button.get());
}

TEST_F(MainTest, UiLayerIsMadeOnceOnArrival) {
  auto main = startMain();
  auto* ui = main->uiLayer().get();
  auto* stage = main->stage();
  auto keep = main;  // removal would otherwise end the root
  main->removeFromParent();
  // A second arrival on the stage must find the existing layer instead of making another.
  stage->addChild(keep);
  EXPECT_EQ(main->uiLayer().get(), ui);
  EXPECT_EQ(main->numChildren(), 1);  // the layer alone: the theme's background lies on the stage
}

}  // namespace

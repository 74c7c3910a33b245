/*
 * Checks the geometry of display objects: bounds seen from different coordinate spaces, points
 * converted between them, and what setting a size does to images and quads. Each expectation is a
 * rectangle or number worked out by hand from position, scale, rotation and pivot. Bounds are
 * compared with a small tolerance through expectRect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecordingPainter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform::display {
namespace {

// The tolerance is needed because M_PI / 2 is not exactly a right angle, so rotated corners miss
// whole numbers by a tiny amount.
void expectRect(const Rect& actual, const Rect& expected) {
  constexpr double eps = 1e-9;
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.width, expected.width, eps);
  EXPECT_NEAR(actual.height, expected.height, eps);
}

struct BoundsCase {
  double scaleX, scaleY, rotation, pivotX;
  Rect expected;  // in the parent's space, for a 100 x 50 image at (10, 20)
};

class BoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoundsTest, BoundsFollowScaleRotationAndPivot) {
  const auto& c = GetParam();
  auto parent = std::make_shared<Sprite>();
  auto image = parent->addChild(std::make_shared<Image>(Texture::solid(100, 50, rgb(0xFF0000))));
  image->setPosition(10, 20);
  image->setScaleX(c.scaleX);
  image->setScaleY(c.scaleY);
  image->setRotation(c.rotation);
  image->setPivotX(c.pivotX);
  expectRect(image->getBounds(parent.get()), c.expected);
  // Width and height are measured in the parent's space, not along the image's own axes: turned by
  // a right angle, the 100 x 50 image reports a width of 50.
  EXPECT_NEAR(image->width(), c.expected.width, 1e-9);
  EXPECT_NEAR(image->height(), c.expected.height, 1e-9);
}

// The pivot is taken off first, then scale, rotation and position apply. Mirrored, the image runs
// left from x = 10 to -90. A quarter turn sends (x, y) to (-y, x), so x spans 10 - 50 = -40 to 10.
// With scale 2 the turned height is 200, since scaling precedes turning. A pivot of 50 shifts the
// left edge to 10 - 50 = -40.
INSTANTIATE_TEST_SUITE_P(Variants, BoundsTest,
                         ::testing::Values(BoundsCase{1, 1, 0, 0, {10, 20, 100, 50}},
                                           BoundsCase{2, 3, 0, 0, {10, 20, 200, 150}},
                                           BoundsCase{-1, 1, 0, 0, {-90, 20, 100, 50}},
                                           BoundsCase{1, 1, M_PI / 2, 0, {-40, 20, 50, 100}},
                                           BoundsCase{2, 1, M_PI / 2, 0, {-40, 20, 50, 200}},
                                           BoundsCase{1, 1, 0, 50, {-40, 20, 100, 50}}));

TEST(GeometryTest, BoundsInAnotherSpaceAndPointsBetweenSpaces) {
  auto stage = std::make_shared<Stage>(640, 1136);
  auto outer = stage->addChild(std::make_shared<Sprite>());
  outer->setPosition(100, 200);
  outer->setScale(2);
  auto quad = outer->addChild(std::make_shared<Quad>(30, 10));
  quad->setPosition(5, 5);
  auto sibling = stage->addChild(std::make_shared<Sprite>());
  sibling->setPosition(50, 50);
  // A null space gives the same result as the stage: x = 100 + 2 * 5 = 110, y = 200 + 2 * 5 = 210,
  // size 30 x 10 doubled. The sibling's space then subtracts its position of 50, 50.
  expectRect(quad->getBounds(nullptr), {110, 210, 60, 20});
  expectRect(quad->getBounds(stage.get()), {110, 210, 60, 20});
  expectRect(quad->getBounds(sibling.get()), {60, 160, 60, 20});
  // In its own space the outer sprite's position and scale do not count.
  expectRect(outer->getBounds(outer.get()), {5, 5, 30, 10});
  // 100 + 2 * (5 + 30) = 170 and 200 + 2 * (5 + 10) = 230; globalToLocal undoes exactly this.
  EXPECT_EQ(quad->localToGlobal({30, 10}), (Point{170, 230}));
  EXPECT_EQ(quad->globalToLocal({170, 230}), (Point{30, 10}));
}

TEST(GeometryTest, SettingTheSizeOfAnImageScalesItAndOfAQuadResizesIt) {
  auto image = std::make_shared<Image>(Texture::solid(100, 50, rgb(0)));
  image->setWidth(250);
  EXPECT_DOUBLE_EQ(image->scaleX(), 2.5);
  EXPECT_DOUBLE_EQ(image->scaleY(), 1);
  image->setHeight(25);
  EXPECT_DOUBLE_EQ(image->scaleY(), 0.5);
  EXPECT_DOUBLE_EQ(image->width(), 250);

  // A zero scale comes back to life through the size.
  image->setScaleX(0);
  // The scale must come from the unscaled width, 50 / 100 = 0.5, because the current width of 0
  // offers no ratio to work with.
  image->setWidth(50);
  EXPECT_DOUBLE_EQ(image->scaleX(), 0.5);

  auto quad = std::make_shared<Quad>(100, 50);
  quad->setWidth(320.5);
  EXPECT_DOUBLE_EQ(quad->scaleX(), 1);
  EXPECT_DOUBLE_EQ(quad->ownWidth(), 320.5);
  quad->setScaleY(2);
  quad->setHeight(60);  // the own height is set so that the scaled height is 60
  EXPECT_DOUBLE_EQ(quad->ownHeight(), 30);
  EXPECT_DOUBLE_EQ(quad->height(), 60);
  // A negative size is clamped to 0 rather than mirroring the quad.
  quad->setWidth(-5);
  EXPECT_DOUBLE_EQ(quad->ownWidth(), 0);
}

}  // namespace
}  // namespace platform::display

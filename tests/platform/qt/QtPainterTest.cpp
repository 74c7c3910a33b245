#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtPainter.h"
#include "platform/qt/QtRasterizer.h"
#include "platform/runtime/Scheduler.h"

namespace platform::qt {
namespace {
using display::Bitmap;
using display::rgb;

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                        kBlack = 0xFF000000, kYellow = 0xFFFFFF00;

// Channels of two opaque pixels within a rounding step of each other.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "pixel %08X, expected %08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// A display whose 50x50 stage is shown at twice its size on a 100x100 surface.
struct Frame : ::testing::Test {
  runtime::Scheduler scheduler;
  display::Display display{scheduler, {0, 0, 100, 100}, 50, 50};

  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> o, double x, double y) {
    o->setPosition(x, y);
    display.stage()->addChild(o);
    return o;
  }
  // Four pixels: red, green / blue, white.
  static std::shared_ptr<display::Texture> checker() {
    Bitmap b(2, 2);
    b.setPixel(0, 0, kRed);
    b.setPixel(1, 0, kGreen);
    b.setPixel(0, 1, kBlue);
    b.setPixel(1, 1, kWhite);
    return display::Texture::fromBitmap(std::move(b));
  }
};

TEST_F(Frame, PaintsQuadsAlphaClipAndScaledTextureIntoDevicePixels) {
  add(std::make_shared<display::Quad>(10, 10, rgb(0xFF0000)), 0, 0);
  auto half = add(std::make_shared<display::Quad>(10, 10, rgb(0x0000FF)), 5, 5);
  half->setAlpha(0.5);
  // Only the clip's 5x5 of the 20x20 green quad shows.
  auto clipped = add(std::make_shared<display::Sprite>(), 20, 0);
  clipped->addChild(std::make_shared<display::Quad>(20, 20, rgb(0x00FF00)));
  clipped->setClipRect(display::Rect{0, 0, 5, 5});
  // The 2x2 texture stretched to 10x10 stage points = 20x20 device pixels, unsmoothed.
  auto image = add(std::make_shared<display::Image>(checker()), 0, 30);
  image->setSmoothing(false);
  image->setWidth(10);
  image->setHeight(10);
  // The overlay is drawn in device pixels, over the stage.
  auto mark = std::make_shared<display::Quad>(10, 10, rgb(0xFFFF00));
  mark->setPosition(90, 90);
  display.overlay()->addChild(mark);

  const Bitmap frame = renderToBitmap(display);
  ASSERT_EQ(frame.width, 100);
  ASSERT_EQ(frame.height, 100);
  EXPECT_TRUE(near(frame.pixel(5, 5), kRed));
  EXPECT_TRUE(near(frame.pixel(15, 15), 0xFF800080));  // blue at half alpha over red
  EXPECT_TRUE(near(frame.pixel(25, 25), 0xFF000080));  // over the black stage
  EXPECT_TRUE(near(frame.pixel(45, 5), kGreen));
  EXPECT_TRUE(near(frame.pixel(55, 5), kBlack));       // cut by the clip
  EXPECT_TRUE(near(frame.pixel(45, 15), kBlack));
  EXPECT_TRUE(near(frame.pixel(5, 65), kRed));         // the clip and the alpha did not stay on
  EXPECT_TRUE(near(frame.pixel(15, 65), kGreen));
  EXPECT_TRUE(near(frame.pixel(5, 75), kBlue));
  EXPECT_TRUE(near(frame.pixel(15, 75), kWhite));
  EXPECT_TRUE(near(frame.pixel(21, 75), kBlack));
  EXPECT_TRUE(near(frame.pixel(95, 95), kYellow));
  EXPECT_TRUE(near(frame.pixel(85, 95), kBlack));

  // The frame survives PNG as it is.
  QtImageCodec codec;
  const auto png = codec.encodePng(frame);
  ASSERT_TRUE(png);
  const auto back = codec.decode(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, frame.pixels);
}

TEST_F(Frame, DrawsNothingOutsideTheClipAndCountsWhatItDraws) {
  auto list = add(std::make_shared<display::Sprite>(), 0, 0);
  list->setClipRect(display::Rect{0, 0, 50, 20});
  for (int i = 0; i < 10; ++i) {
    auto row = std::make_shared<display::Quad>(50, 10, rgb(0x00FF00));
    row->setY(i * 10);
    list->addChild(row);
  }
  renderToBitmap(display);
  // The stage clear (it covers the surface, so no black under it) and the two
  // rows inside the clip.
  EXPECT_EQ(display.stats().drawCalls, 3u);
}

TEST_F(Frame, ShowsTheNewPixelsOfAnUploadedTexture) {
  auto texture = display::Texture::solid(4, 4, rgb(0xFF0000));
  add(std::make_shared<display::Image>(texture), 0, 0);
  EXPECT_TRUE(near(renderToBitmap(display).pixel(2, 2), kRed));
  texture->upload(Bitmap(4, 4, kBlue));
  EXPECT_TRUE(near(renderToBitmap(display).pixel(2, 2), kBlue));
}

TEST(QtPainter, KeepsTheTransformOfTheQPainterItWasGiven) {
  // A window that shows the surface at half size hands over a scaled QPainter.
  QImage target(50, 50, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::black);
  QPainter qp(&target);
  qp.scale(0.5, 0.5);
  {
    QtPainter painter(qp);
    const display::RenderState clipped{display::Matrix{}, 1.0, {0, 0, 60, 100}};
    painter.fillRect(clipped, {0, 0, 100, 100}, rgb(0x00FF00));
  }
  EXPECT_EQ(qp.worldTransform(), QTransform::fromScale(0.5, 0.5));
  qp.end();
  EXPECT_TRUE(near(target.pixel(20, 20), kGreen));
  EXPECT_TRUE(near(target.pixel(35, 20), kBlack));  // the clip was 60 surface pixels wide
}

TEST(QtRasterizer, PaintsOverTheBitmapsOwnPixels) {
  QtRasterizer rasterizer;
  Bitmap target(4, 4, kBlue);
  rasterizer.paintInto(target, [](display::Painter& p) {
    p.fillRect({display::Matrix{}, 1.0, {0, 0, 4, 4}}, {0, 0, 2, 4}, rgb(0xFF0000));
  });
  EXPECT_TRUE(near(target.pixel(1, 1), kRed));
  EXPECT_TRUE(near(target.pixel(3, 1), kBlue));
}

}  // namespace
}  // namespace platform::qt

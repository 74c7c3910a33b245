#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/qt/CommandLine.h"
#include "platform/qt/QtFontRegistry.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtTimeSource.h"
#include "platform/runtime/Scheduler.h"

namespace platform::qt {
namespace {

TEST(QtImageCodec, RoundTripsPngExactlyAndJpegClosely) {
  display::Bitmap b(8, 4, 0xFF2050A0);
  b.setPixel(0, 0, 0x80400000);  // half transparent, premultiplied
  QtImageCodec codec;
  const auto png = codec.decode(*codec.encodePng(b));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->pixels, b.pixels);
  const auto jpeg = codec.encodeJpeg(b, 90);
  ASSERT_TRUE(jpeg);
  ASSERT_GE(jpeg->size(), 3u);
  EXPECT_EQ((*jpeg)[0], 0xFF);  // a JPEG start-of-image mark
  EXPECT_EQ((*jpeg)[1], 0xD8);
  const auto decoded = codec.decode(*jpeg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 8);
  EXPECT_NEAR(int((decoded->pixel(5, 2) >> 8) & 0xFF), 0x50, 6);
}

TEST(QtImageCodec, RefusesWhatIsNoPicture) {
  QtImageCodec codec;
  EXPECT_FALSE(codec.decode({}));
  EXPECT_FALSE(codec.decode({'n', 'o', 'p', 'e'}));
  EXPECT_FALSE(codec.encodePng(display::Bitmap()));
}

TEST(QtFontRegistry, GivesTheFamilyOfAFontFileAndNothingForOtherBytes) {
  QtFontRegistry fonts;
  EXPECT_FALSE(fonts.registerFont({}));
  EXPECT_FALSE(fonts.registerFont({1, 2, 3, 4, 5, 6, 7, 8}));
  std::ifstream in(CommandLine::kDefaultFont, std::ios::binary);
  if (!in) GTEST_SKIP() << "the app font package is not installed";
  const runtime::Bytes data{std::istreambuf_iterator<char>(in), {}};
  const auto family = fonts.registerFont(data);
  ASSERT_TRUE(family);
  EXPECT_NE(family->find("WenQuanYi"), std::string::npos) << *family;
}

// The one test on real time: the time source must run the scheduler's timers
// from the Qt loop, in order, and pick up a timer set from inside one.
TEST(QtTimeSource, RunsTheSchedulerFromTheQtLoop) {
  runtime::Scheduler scheduler;
  QtTimeSource source(scheduler);
  QEventLoop loop;
  std::vector<std::pair<int, double>> ran;
  scheduler.setTimeout(5, [&] {
    ran.emplace_back(1, scheduler.now());
    scheduler.setTimeout(5, [&] {
      ran.emplace_back(3, scheduler.now());
      loop.quit();
    });
  });
  scheduler.setTimeout(7, [&] { ran.emplace_back(2, scheduler.now()); });
  source.start();
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // a broken source must not hang the tests
  loop.exec();
  ASSERT_EQ(ran.size(), 3u);
  EXPECT_EQ(ran[0].first, 1);
  EXPECT_EQ(ran[1].first, 2);
  EXPECT_EQ(ran[2].first, 3);
  EXPECT_GE(ran[2].second, 10);
  EXPECT_GE(source.elapsedMs(), 10);
  EXPECT_FALSE(scheduler.nextDue());
}

}  // namespace
}  // namespace platform::qt

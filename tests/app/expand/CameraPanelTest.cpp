/*
 * Follows a picture from a fake camera or image chooser to the callback that receives it. A test
 * hands recordInto() to the camera manager's showCamera() or showAlbum(); capture() or the
 * chooser's answer then puts the bytes and the bitmap into the test's vector. The fake camera
 * writes each pixel's own coordinates into its colour, so sourceOf() can tell where a point of the
 * turned picture came from. The view's transform is also checked by itself, without a camera, and
 * so is the fitting of album pictures onto the canvas.
 */
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/CameraManager.h"
#include "app/expand/CameraView.h"
#include "app/expand/UiFixture.h"
#include "platform/testing/FakeCamera.h"

namespace app::testing {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;
using platform::testing::FakeCamera;

// Where a test-card pixel of the fake camera came from.
display::Point sourceOf(std::uint32_t pixel) {
  // Bits 12 to 23 hold x and the low 12 bits y, each up to 4095; the alpha byte is masked away.
  // For example 0xFF064028 gives x = 0x064 = 100 and y = 0x028 = 40.
  return {double((pixel >> 12) & 0xFFF), double(pixel & 0xFFF)};
}

// The callback gets references, so both parts are stored by value for checks made after it has
// returned.
struct Shot {
  runtime::Bytes bytes;
  display::Bitmap bitmap;
};

class CameraPanel : public UiFixture {
 protected:
  ~CameraPanel() override { AppServices::resetForTests(); }

  MyCameraUI::PictureCallback recordInto(std::vector<Shot>& shots) {
    // The vector is captured by reference and must outlive the callback, which the manager may
    // keep after a picture has been delivered.
    return [&shots](const runtime::Bytes& bytes, const display::Bitmap& bitmap) { shots.push_back({bytes, bitmap}); };
  }
  MyCameraUI& panel() { return *CameraManager::getInstance().cameraUI(); }
  // Taken off the layer, the panel has another parent or none, and the comparison is false.
  bool onCameraLayer() { return panel().parent() == main->cameraLayer().get(); }
};

TEST(CameraViewTransform, MapsTheVideoIntoTheWorkingBitmap) {
  struct Case {
    double downSample;
    bool rotate;
    bool reflect;
    display::Point in;
    display::Point out;
  };
  const double w = 640, h = 1136;
  // The third row shows the turn alone: (100, 40) is halved to (50, 20) and turned to (-20, 50).
  // The first row adds the reflect, which moves x by 640 / 2 = 320 and so gives (300, 50).
  const Case cases[] = {
      // The camera panel's set-up: a quarter turn clockwise at half size; the reflect
      // only moves the turned picture into the bitmap.
      {0.5, true, true, {100, 40}, {w / 2 - 40 / 2.0, 100 / 2.0}},
      {0.5, true, true, {0, 0}, {w / 2, 0}},
      {0.5, true, false, {100, 40}, {-20, 50}},
      // Upright and mirrored: x runs from the right edge.
      {1, false, true, {100, 40}, {w - 100, 40}},
      {1, false, false, {100, 40}, {100, 40}},
      // The factor is clamped into [0.001, 1].
      {2, false, false, {100, 40}, {100, 40}},
      {0, false, false, {1000, 2000}, {1, 2}},
  };
  for (const auto& c : cases) {
    CameraView view;
    view.init({0, 0, w, h}, 24, c.downSample, c.rotate);
    // The shift depends on the size and the factor given to init(), so the reflect has to come
    // second.
    if (c.reflect) view.reflect();
    const auto p = view.transform().apply(c.in);
    EXPECT_NEAR(p.x, c.out.x, 1e-9) << c.downSample << " " << c.rotate << " " << c.reflect;
    EXPECT_NEAR(p.y, c.out.y, 1e-9) << c.downSample << " " << c.rotate << " " << c.reflect;
  }
}

TEST_F(CameraPanel, ShowsTheTurnedHalfSizePictureAndCapturesAFullSizeJpeg) {
  std::vector<Shot> shots;
  CameraManager::getInstance().showCamera(recordInto(shots));
  ASSERT_TRUE(onCameraLayer());
  // Asked for frames turned to the phone held upright.
  ASSERT_TRUE(rt.camera.isActive());
  EXPECT_EQ(rt.camera.activeIndex(), 0u);
  // The viewport's 640 by 1136 with the sides swapped, since the view turns the frames by a
  // quarter.
  EXPECT_EQ(rt.camera.mode().width, 1136);
  EXPECT_EQ(rt.camera.mode().height, 640);
  EXPECT_DOUBLE_EQ(rt.camera.mode().fps, 24);

  // At 24 frames a second one comes about every 42 ms, so 100 ms are enough for a picture to
  // arrive.
  advance(100);
  auto& view = *panel().cameraView();
  ASSERT_TRUE(view.hasPicture());
  const auto& working = view.workingBitmap();
  // Half of the 640 by 1136 viewport.
  ASSERT_EQ(working.width, 320);
  ASSERT_EQ(working.height, 568);
  // The live image shows the half-size bitmap at the viewport's full size.
  EXPECT_DOUBLE_EQ(view.image()->width(), 640);
  EXPECT_DOUBLE_EQ(view.image()->height(), 1136);
  // A video point (x, y) lands at (320 - y / 2, x / 2).
  for (auto [u, v] : {std::pair{0, 0}, std::pair{319, 567}, std::pair{100, 200}, std::pair{250, 10}}) {
    // Checks the mapping backwards: bitmap pixel (100, 200) must come from video point (2 * 200,
    // 640 - 2 * 100) = (400, 440). One working pixel covers two video pixels each way, hence the
    // tolerance of 2.
    const auto from = sourceOf(working.pixel(u, v));
    EXPECT_NEAR(from.x, 2 * v, 2) << u << "," << v;
    EXPECT_NEAR(from.y, 640 - 2 * u, 2) << u << "," << v;
  }

  // The buttons get their places in validation, so it has to run before they are read.
  validateAll();
  EXPECT_DOUBLE_EQ(panel().okButton()->y(), 1136 - 130);
  EXPECT_DOUBLE_EQ(panel().cancelButton()->y(), 1136 - 100);
  EXPECT_DOUBLE_EQ(panel().cancelButton()->x(), 0);

  panel().capture();
  ASSERT_EQ(shots.size(), 1u);
  // The still is the viewport's size: a video point (x, y) lands at (640 - y, x).
  const auto& still = shots[0].bitmap;
  ASSERT_EQ(still.width, 640);
  ASSERT_EQ(still.height, 1136);
  for (auto [u, v] : {std::pair{10, 20}, std::pair{639, 1135}, std::pair{300, 700}}) {
    // The same check at full size: still pixel (300, 700) comes from video point (700, 340), now
    // within one pixel.
    const auto from = sourceOf(still.pixel(u, v));
    EXPECT_NEAR(from.x, v, 1) << u << "," << v;
    EXPECT_NEAR(from.y, 640 - u, 1) << u << "," << v;
  }
  auto jpeg = rt.runtime().images->decode(shots[0].bytes);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 640);
  EXPECT_EQ(jpeg->height, 1136);
  // The capture itself has taken the panel off the layer.
  EXPECT_FALSE(onCameraLayer());
}

TEST_F(CameraPanel, LeavingTheLayerReleasesTheCameraAndTheNextShowSelectsItAgain) {
  std::vector<Shot> first, second;
  CameraManager::getInstance().showCamera(recordInto(first));
  advance(100);
  auto* shown = &panel();

  panel().cancel();
  EXPECT_FALSE(onCameraLayer());
  EXPECT_TRUE(first.empty());
  EXPECT_FALSE(rt.camera.isActive());
  EXPECT_EQ(rt.camera.stopCount(), 1);
  // Read after the stop; in the second that follows, a running camera would have sent some 24 more
  // frames.
  const int frames = rt.camera.framesSent();
  advance(1000);
  EXPECT_EQ(rt.camera.framesSent(), frames) << "no frames while the panel is away";

  CameraManager::getInstance().showCamera(recordInto(second));
  EXPECT_EQ(&panel(), shown) << "one panel for the run";
  EXPECT_TRUE(rt.camera.isActive());
  EXPECT_EQ(rt.camera.startCount(), 2);
  advance(100);
  panel().capture();
  // The second show has replaced the callback, so the capture reaches its vector and leaves the
  // first one empty.
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second.size(), 1u);
  // Taken off by the capture too, the camera stops again.
  EXPECT_FALSE(rt.camera.isActive());
}

TEST_F(CameraPanel, WithoutACameraShowsTheButtonsAndTakesNothing) {
  // Has to come before the show, which is where the camera is looked for.
  rt.camera.setNames({});
  std::vector<Shot> shots;
  CameraManager::getInstance().showCamera(recordInto(shots));
  EXPECT_TRUE(logged("couldn't find camera 0 among cameras"));
  EXPECT_TRUE(onCameraLayer());
  EXPECT_FALSE(rt.camera.isActive());
  panel().capture();
  EXPECT_TRUE(shots.empty());
  EXPECT_TRUE(onCameraLayer()) << "the member can still cancel";
}

TEST_F(CameraPanel, AnAlbumPictureWithoutAFileIsFittedOntoAWhite640By960Canvas) {
  struct Case {
    int width, height;
    int shownWidth, shownHeight;  // the picture's part of the canvas
  };
  // Pictures are scaled down to fit but not up: 1280 by 960 is halved to 640 by 480, 320 by 480
  // stays as it is, and 640 by 1920 is halved to 320 by 960.
  for (const auto& c : {Case{1280, 960, 640, 480}, Case{320, 480, 320, 480}, Case{640, 1920, 320, 960}}) {
    const display::Bitmap picture(c.width, c.height, 0xFFFF0000u);
    const auto canvas = MyAlbumUI::fitToCanvas(picture);
    ASSERT_EQ(canvas.width, 640);
    ASSERT_EQ(canvas.height, 960);
    EXPECT_EQ(canvas.pixel(c.shownWidth / 2, c.shownHeight / 2), 0xFFFF0000u) << c.width;
    // Two pixels inside the picture's lower right corner, and the checks below two pixels outside
    // its edges, keep clear of colours blended at the border.
    EXPECT_EQ(canvas.pixel(c.shownWidth - 2, c.shownHeight - 2), 0xFFFF0000u) << c.width;
    if (c.shownHeight < 960) {
      EXPECT_EQ(canvas.pixel(10, c.shownHeight + 2), 0xFFFFFFFFu) << c.width;
    }
    if (c.shownWidth < 640) {
      EXPECT_EQ(canvas.pixel(c.shownWidth + 2, 10), 0xFFFFFFFFu) << c.width;
    }
  }
}

TEST_F(CameraPanel, TheAlbumHandsOutTheFileOrTheCanvasAndNothingOnCancel) {
  std::vector<Shot> shots;
  auto& cameras = CameraManager::getInstance();
  cameras.showAlbum(recordInto(shots));
  EXPECT_TRUE(logged("[MyAlbumUI] event select"));
  // The empty second part stands for a choice without file bytes; the canvas is then made and
  // encoded.
  ASSERT_TRUE(rt.imagePicker.choose({display::Bitmap(1280, 960, 0xFF00FF00u), {}}));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].bitmap.width, 640);
  EXPECT_EQ(shots[0].bitmap.height, 960);
  auto jpeg = rt.runtime().images->decode(shots[0].bytes);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 640);
  EXPECT_EQ(jpeg->height, 960);

  // A file's own bytes go out as stored, with its picture.
  const runtime::Bytes file{1, 2, 3, 4};
  cameras.showAlbum(recordInto(shots));
  ASSERT_TRUE(rt.imagePicker.choose({display::Bitmap(30, 20, 0xFF0000FFu), file}));
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].bytes, file);
  EXPECT_EQ(shots[1].bitmap.width, 30);

  cameras.showAlbum(recordInto(shots));
  ASSERT_TRUE(rt.imagePicker.cancel());
  // The cancelled choice has called nothing, though a callback was waiting.
  EXPECT_EQ(shots.size(), 2u);
  EXPECT_TRUE(logged("Image browse canceled."));

  // Where the runtime has no chooser nothing opens, and the callback stays.
  std::vector<Shot> other;
  const int opened = rt.imagePicker.openCount();
  rt.runtime().imagePicker = nullptr;
  cameras.showAlbum(recordInto(other));
  EXPECT_EQ(rt.imagePicker.openCount(), opened);
  // With no chooser to answer, the handler is called directly. The picture lands in `shots`, so
  // the failed showAlbum() did not install the callback for `other`.
  cameras.albumUI().mediaCompleteHandler(runtime::PickedImage{display::Bitmap(8, 8, 0xFF000000u), file});
  EXPECT_EQ(shots.size(), 3u);
  EXPECT_TRUE(other.empty());
}

}  // namespace
}  // namespace app::testing

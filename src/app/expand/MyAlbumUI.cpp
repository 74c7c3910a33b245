/*
 * Asks the runtime's image picker for a picture and hands the result to okFun as bytes plus
 * bitmap. addEvent() starts a pick, and its answer comes back to mediaCompleteHandler(), which
 * passes file bytes on unchanged or, when there are none, encodes the fitted canvas.
 */
#include "app/expand/MyAlbumUI.h"

#include <algorithm>

#include "app/utils/Log.h"
#include "platform/display/classic/BitmapData.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ImageCodec.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

MyAlbumUI::MyAlbumUI() = default;

runtime::ImagePicker* MyAlbumUI::myCameraRoll() const { return runtime::Runtime::current().imagePicker; }

void MyAlbumUI::addEvent() {
  auto* browser = myCameraRoll();
  if (!browser) return;
  // The flag limits only the two log lines; each call still opens a new pick.
  if (!handlersRegistered_) {
    handlersRegistered_ = true;
    Log::print(*this, "event select");
    Log::print(*this, "event canceled");
  }
  // The guard ties the callback to this object's lifetime, so an answer arriving after its end
  // does not reach a dead object.
  browser->pick(platform::base::guard(
      lifetime(), [this](std::optional<runtime::PickedImage> picked) { mediaCompleteHandler(std::move(picked)); }));
}

void MyAlbumUI::mediaCompleteHandler(std::optional<runtime::PickedImage> picked) {
  if (!picked) {
    Log::print(*this, "Image browse canceled.");
    return;
  }
  display::Bitmap picture = std::move(picked->bitmap);
  // Decoding is needed only when the picker brought bytes but no bitmap.
  if (picture.isEmpty() && !picked->bytes.empty()) {
    auto* codec = runtime::Runtime::current().images;
    if (auto decoded = codec ? codec->decode(picked->bytes) : std::nullopt) picture = std::move(*decoded);
  }
  if (picture.isEmpty()) {
    runtime::writeDiagnostic("Load File Error");
    return;
  }
  if (!picked->bytes.empty()) {
    // The file's own bytes go out as they are stored.
    if (auto fn = okFun) fn(picked->bytes, picture);
    return;
  }
  display::Bitmap canvas = fitToCanvas(picture);
  auto* codec = runtime::Runtime::current().images;
  const auto jpeg = codec ? codec->encodeJpeg(canvas, kJpegQuality) : std::nullopt;
  if (!jpeg) {
    runtime::writeDiagnostic("Load File Error");
    return;
  }
  // The callback gets the canvas, not the picked bitmap, so bitmap and JPEG show the same picture.
  if (auto fn = okFun) fn(*jpeg, canvas);
}

display::Bitmap MyAlbumUI::fitToCanvas(const display::Bitmap& picture) {
  double factor = 1;
  // The smaller ratio makes both sides fit: 1000 x 3000 takes min(0.64, 0.32) and becomes 320 x
  // 960. A 300 x 200 picture keeps factor 1, and the rest of the canvas stays white.
  if (picture.width > kCanvasWidth || picture.height > kCanvasHeight)
    factor = std::min(double(kCanvasWidth) / picture.width, double(kCanvasHeight) / picture.height);
  display::BitmapData canvas(kCanvasWidth, kCanvasHeight, false, 0xFFFFFFFF);
  canvas.draw(display::BitmapData(picture), display::Matrix::scaling(factor, factor), true);
  return canvas.bitmap();
}

}  // namespace app

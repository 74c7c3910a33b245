#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"
#include "platform/display/Texture.h"
#include "platform/runtime/ImagePicker.h"

namespace app {

// The album picker over the runtime's picture chooser. A pick that brings the
// file's own bytes hands those out with the decoded picture; a pick without a
// file is fitted, never enlarged, into the top-left of a white 640 x 960
// picture and encoded as JPEG. A cancel, an error or a picture that cannot be
// decoded calls nothing.
class MyAlbumUI : public platform::runtime::NativeObject {
 public:
  // Called with the picture's bytes and its bitmap.
  using PictureCallback =
      std::function<void(const platform::runtime::Bytes& bytes, const platform::display::Bitmap& bitmap)>;

  static constexpr int kCanvasWidth = 640;
  static constexpr int kCanvasHeight = 960;
  static constexpr int kJpegQuality = 80;  // the encoder's default

  MyAlbumUI();

  PictureCallback okFun;

  // Opens the chooser; its handlers are announced once.
  void addEvent();
  // The chooser in force, or null where the runtime has none.
  platform::runtime::ImagePicker* myCameraRoll() const;
  // A pick's answer: the picture, or nothing for a cancel.
  void mediaCompleteHandler(std::optional<platform::runtime::PickedImage> picked);

  // The white canvas with the picture drawn on it, as the fileless pick makes it.
  static platform::display::Bitmap fitToCanvas(const platform::display::Bitmap& picture);

  std::string className() const override { return "MyAlbumUI"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  bool handlersRegistered_ = false;
  platform::base::Lifetime lifetime_;
};

}  // namespace app

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/ImagePicker.h"

namespace platform::runtime {
class ImageCodec;
}

namespace platform::qt {

class DialogAnswers;
class QtWindow;

// The desktop's file dialog, showing pictures only, over the phone window. The
// chosen file's bytes come back with the picture decoded from them; a file that
// is no picture, or too large to be one we take, counts as a cancel. A scripted
// answer (a file's path, or "cancel") is used instead of the dialog when one is left.
class QtImagePicker : public runtime::ImagePicker {
 public:
  // Larger files are not read: no phone picture comes near this.
  static constexpr long long kMaxPictureBytes = 64ll * 1024 * 1024;

  QtImagePicker(QtWindow& window, DialogAnswers& answers, runtime::ImageCodec& codec);
  ~QtImagePicker() override;
  QtImagePicker(const QtImagePicker&) = delete;
  QtImagePicker& operator=(const QtImagePicker&) = delete;

  void pick(Picked done) override;

  // The picture in a file, or nothing (with a diagnostics line saying why).
  std::optional<runtime::PickedImage> readPicture(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::qt

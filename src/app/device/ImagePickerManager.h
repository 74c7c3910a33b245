#pragma once

#include <memory>
#include <string_view>

#include "platform/base/EventDispatcher.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"

namespace app {

// The bridge to the device's picture chooser ("IMAGE_PICKER_FROM_ALBUM" on
// "APP_MAIN"). The latest request's callback is called with the picture (a
// PickedPicture) and then its encoded bytes, only when both came back.
// Reached through getInstance(); making a second one throws "error:singleton class".
class ImagePickerManager : public platform::runtime::NativeObject {
 public:
  static ImagePickerManager& getInstance();
  static bool exists();

  ImagePickerManager();
  ~ImagePickerManager() override;
  ImagePickerManager(const ImagePickerManager&) = delete;
  ImagePickerManager& operator=(const ImagePickerManager&) = delete;

  // Keeps the callback, replacing any earlier one, and opens the chooser.
  void showImgPick(const platform::runtime::Value& callback);
  // The chooser's answer: a status text, the picture and its bytes (absent when
  // nothing was picked).
  void onImagePicked(std::string_view status, const platform::runtime::Value& picture,
                     const platform::runtime::Value& bytes);

  std::string className() const override { return "ImagePickerManager"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onPickRequest(platform::display::Event& event);

  std::weak_ptr<platform::display::EventDispatcher> channel_;
  platform::runtime::Value callback_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app

/*
 * Lets other code ask for a picture from the device album and get it through a callback. A request
 * passes from onPickRequest to showImgPick, which stores the callback and opens the chooser; the
 * chooser's answer is converted to script values and handed to onImagePicked. One callback slot
 * serves all requests, so it is the latest stored callback that receives an answer.
 */
#include "app/device/ImagePickerManager.h"

#include "app/device/NativeServiceConfig.h"
#include "app/device/PickedPicture.h"
#include "app/event/MvcEvent.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/ImagePicker.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace runtime = platform::runtime;

}  // namespace

ImagePickerManager& ImagePickerManager::getInstance() { return Singleton<ImagePickerManager>::get(); }

bool ImagePickerManager::exists() { return Singleton<ImagePickerManager>::current() != nullptr; }

ImagePickerManager::ImagePickerManager() {
  Singleton<ImagePickerManager>::claim(this, "error:singleton class");
  auto channel = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN);
  channel->addEventListener(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM, this, &ImagePickerManager::onPickRequest);
  channel_ = channel;
}

ImagePickerManager::~ImagePickerManager() {
  Singleton<ImagePickerManager>::release(this);
}

void ImagePickerManager::onPickRequest(platform::display::Event& event) {
  auto* request = dynamic_cast<MvcEvent*>(&event);
  if (!request) return;
  const auto callback = request->data().get("callback");
  // A request without a function stops here, before showImgPick, so it opens no chooser and leaves
  // the stored callback untouched.
  if (!callback.isFunction()) return;
  showImgPick(callback);
}

void ImagePickerManager::showImgPick(const runtime::Value& callback) {
  auto* picker = runtime::Runtime::current().imagePicker;
  // This check precedes the assignment, so a device without a chooser keeps the earlier callback.
  if (!picker) return;
  callback_ = callback;
  picker->pick(platform::base::guard(lifetime_, [this](std::optional<runtime::PickedImage> picked) {
    if (!picked) {
      // Empty values stand for a cancel; they fail the checks in onImagePicked, so the requester
      // hears nothing.
      onImagePicked("cancel", {}, {});
      return;
    }
    // The bitmap and the bytes are separate members, so moving one out leaves the other intact for
    // the next argument.
    onImagePicked("ok", runtime::Value(std::make_shared<PickedPicture>(std::move(picked->bitmap))),
                  runtime::Value::bytes(std::move(picked->bytes)));
  }));
}

void ImagePickerManager::onImagePicked(std::string_view status, const runtime::Value& picture,
                                       const runtime::Value& bytes) {
  (void)status;  // the outcome is told by what came back, not by the status
  // A value that holds no PickedPicture gives null here, which is tested before the bitmap is
  // read.
  const auto shown = picture.as<PickedPicture>();
  const bool havePicture = shown && !shown->bitmap.isEmpty();
  const bool haveBytes = bytes.isBytes() && !bytes.asBytes().empty();
  if (!callback_.isFunction() || !havePicture || !haveBytes) return;
  // The copy keeps the function alive if it starts another pick and so replaces callback_ during
  // the call.
  const auto callback = callback_;
  callback({picture, bytes});
}

}  // namespace app

/*
 * Lets the member choose an album and send a picture to it. init attaches the listeners and
 * requests the albums, and setAlbums fills the picker when they arrive. Library and camera both
 * end in upload, which encodes the pixels afresh and dispatches them with the id of the chosen
 * album. All of this works on screen_, a weak handle to the screen being listened to; once
 * stopListening has reset it, late events and pictures find no screen and are dropped.
 */
#include "app/module/app/mediator/album/AddPhotoScreenMediator.h"

#include <cmath>

#include "app/core/CameraManager.h"
#include "app/core/Data.h"
#include "app/device/NativeServiceConfig.h"
#include "app/device/PickedPicture.h"
#include "app/event/AlbumEvent.h"
#include "app/event/MvcEvent.h"
#include "app/expand/BottomTip.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/album/AddPhotoScreen.h"
#include "app/module/app/view/album/EditPhotoPanel.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"
#include "platform/controls/Radio.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/runtime/ImageCodec.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

namespace {

constexpr int kCreateChoice = 1;

// A case-sensitive search for "iOS" anywhere in the manufacturer string.
bool onIOS() { return runtime::Runtime::current().device.manufacturer.find("iOS") != std::string::npos; }

// The screen data as an album position: a whole number from 0, else none.
int positionOf(const platform::runtime::Value& data) {
  if (!data.isNumber()) return -1;
  const double n = data.toNumber();
  // 3 gives 3, while 2.5 and -2 both give -1; NaN fails the first comparison and gives -1 too.
  return n >= 0 && std::floor(n) == n ? int(n) : -1;
}

}  // namespace

AddPhotoScreenMediator::~AddPhotoScreenMediator() = default;

std::shared_ptr<AddPhotoScreen> AddPhotoScreenMediator::view() const {
  return std::dynamic_pointer_cast<AddPhotoScreen>(viewComponent());
}

void AddPhotoScreenMediator::init(display::Event&) {
  auto screen = view();
  if (!screen || !screen->photoPicklist()) return;
  // Drops the listeners and the screen of an earlier arrival before this one takes their place.
  stopListening();
  screen_ = screen;
  // setAlbums reads both screen_ and wanted_, so they are set before the binding that can call it.
  wanted_ = positionOf(screen->data());
  bindSetter([this](const Value& v) { setAlbums(v); }, Data::getInstance().gameData, "albumVector");
  dispatch(std::make_shared<AlbumEvent>(AlbumEvent::INDEX_EVENT, Value::object({{"page", 1}, {"num", kAlbumCount}})));
  screen->choseformListbtn()->addEventListener(display::Event::TRIGGERED, this, &AddPhotoScreenMediator::onLibrary);
  screen->choseformCamarebtn()->addEventListener(display::Event::TRIGGERED, this, &AddPhotoScreenMediator::onCamera);
  screen->radioGroup()->addEventListener(display::Event::CHANGE, this, &AddPhotoScreenMediator::onRadioChange);
}

void AddPhotoScreenMediator::setAlbums(const Value& value) {
  auto screen = screen_.lock();
  if (!screen) return;
  const auto& picker = screen->photoPicklist();
  auto albums = TypedList<AlbumSimpleVO>::from(value);
  if (!albums || albums->empty()) {
    // No albums (the last one deleted, another member's list gone): nothing to choose from.
    picker->setDataProvider(nullptr);
    // wanted_ is not used up here, so a requested position survives an empty list and applies to
    // the next one with albums.
    return;
  }
  if (wanted_ < 0) {
    picker->setDataProvider(collectionOf(albums), 0);
    return;
  }
  // The album whose "上传" was tapped, whatever was chosen before; beyond the list, none.
  const int wanted = std::exchange(wanted_, -1);
  picker->setDataProvider(collectionOf(albums));
  // With three albums a wanted 2 selects the last one, while a wanted 3 gives -1. The position was
  // used up above, so later updates of the list take the other branch.
  picker->setSelectedIndex(wanted < int(albums->size()) ? wanted : -1);
}

void AddPhotoScreenMediator::upload(const runtime::Bytes& bytes, const display::Bitmap* picture) {
  auto screen = screen_.lock();
  // Empty bytes end the upload even when a picture came with them.
  if (!screen || bytes.empty()) return;
  const auto album = screen->photoPicklist()->selectedItem().as<AlbumSimpleVO>();
  if (!album) return;
  // The club gets the picture's pixels only: a file's own bytes may carry where and when it was taken.
  auto* codec = runtime::Runtime::current().images;
  // Declared outside the branch because source may point into it until the encoding is done.
  std::optional<display::Bitmap> decoded;
  // The bytes are decoded only when no usable picture was handed over; otherwise the given bitmap
  // is the source.
  if ((!picture || picture->isEmpty()) && codec) decoded = codec->decode(bytes);
  const display::Bitmap* source = picture && !picture->isEmpty() ? picture : (decoded ? &*decoded : nullptr);
  const auto jpeg = codec && source ? codec->encodeJpeg(*source, kJpegQuality) : std::nullopt;
  // A missing codec, bytes that cannot be decoded and a failed or empty encoding all arrive here
  // and show the same notice.
  if (!jpeg || jpeg->empty()) {
    BottomTip::show(kUnreadablePicture);
    return;
  }
  dispatch(std::make_shared<AlbumEvent>(AlbumEvent::ADD_PIC_EVENT,
                                        Value::object({{"picbit", Value::bytes(*jpeg)}, {"albumid", album->albumid}})));
}

void AddPhotoScreenMediator::onLibrary(display::Event&) {
  auto screen = screen_.lock();
  // Checked before the picker opens, because upload would drop the picture if no album were
  // chosen.
  if (!screen || !screen->photoPicklist()->selectedItem().as<AlbumSimpleVO>()) return;
  if (onIOS()) {
    // The callback captures a bare this and may run much later, so it goes through guard with this
    // mediator's lifetime.
    CameraManager::getInstance().showAlbum(
        platform::base::guard(lifetime(), [this](const runtime::Bytes& bytes, const display::Bitmap& picture) {
          upload(bytes, &picture);
        }));
    return;
  }
  // The device's picker answers with the picture first and its bytes second.
  const Value callback = Value::function(platform::base::guard(lifetime(), [this](std::span<const Value> args) {
    // A first argument of another type leaves picture null, and upload then decodes the bytes
    // instead. Without bytes in second place nothing is uploaded.
    const auto picture = args.size() > 0 ? args[0].as<PickedPicture>() : nullptr;
    if (args.size() > 1 && args[1].isBytes()) upload(args[1].asBytes(), picture ? &picture->bitmap : nullptr);
    return Value();
  }));
  MvcEvent event(std::string(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM), Value::object({{"callback", callback}}));
  MvcEventDispatcher::dispatchEvent(MvcEventDispatcher::APP_MAIN, event);
}

void AddPhotoScreenMediator::onCamera(display::Event&) {
  CameraManager::getInstance().showCamera(
      platform::base::guard(lifetime(), [this](const runtime::Bytes& bytes, const display::Bitmap& picture) {
        upload(bytes, &picture);
      }));
}

void AddPhotoScreenMediator::onRadioChange(display::Event&) {
  auto screen = screen_.lock();
  // The group reports each change, but only the choice at index 1 opens the panel.
  if (!screen || screen->radioGroup()->selectedIndex() != kCreateChoice) return;
  auto album = std::make_shared<AlbumSimpleVO>();
  album->albumname = kNewAlbumName;
  album->depict = kNewAlbumDepict;
  album->friend_ = 0;
  // The locator and the panel share this one album object, and it is stored before the panel is
  // shown.
  AppModelLocator::getInstance().currentAlbum = album;
  EditPhotoPanel::show("", kCreateTitle, 0, EditPhotoPanel::CREATE, "", EditPhotoPanel::Flags{kCreateButton}, nullptr,
                       nullptr, "center", Value(album));
}

void AddPhotoScreenMediator::stopListening() {
  // Uses screen_ rather than view(), so the listeners come off the very screen init put them on.
  if (auto screen = screen_.lock()) {
    screen->choseformListbtn()->removeEventListener(display::Event::TRIGGERED, this, &AddPhotoScreenMediator::onLibrary);
    screen->choseformCamarebtn()->removeEventListener(display::Event::TRIGGERED, this,
                                                      &AddPhotoScreenMediator::onCamera);
    screen->radioGroup()->removeEventListener(display::Event::CHANGE, this, &AddPhotoScreenMediator::onRadioChange);
  }
  screen_.reset();
}

void AddPhotoScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app

/*
 * Ties the editor's buttons to the camera, the album and the posting events for one visit. init
 * registers the listeners and drops the old picture, attach keeps the bytes and shows the preview,
 * and onSubmit checks the texts before request packs them into the event's fields. screen_
 * remembers weakly which editor is listened to, so that stopListening can reach it without asking
 * for the view.
 */
#include "app/module/interactive/ReplyScreenMediator.h"

#include "app/command/interactive/NewThreadCommand.h"
#include "app/command/interactive/ReplyThreadCommand.h"
#include "app/core/CameraManager.h"
#include "app/device/NativeServiceConfig.h"
#include "app/device/PickedPicture.h"
#include "app/event/CommunityEvent.h"
#include "app/event/MvcEvent.h"
#include "app/expand/BottomTip.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/ReplyScreen.h"
#include "app/net/Service.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Lifetime.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

namespace {

// A reply's subject: the hand-off title up to its first "(", which opens a board title's post count.
std::string replySubject(const std::string& title) { return title.substr(0, title.find('(')); }

// Looks for "iOS" anywhere in the manufacturer text, upper and lower case as written.
bool onIOS() { return runtime::Runtime::current().device.manufacturer.find("iOS") != std::string::npos; }

}  // namespace

ReplyScreenMediator::~ReplyScreenMediator() = default;

std::shared_ptr<ReplyScreen> ReplyScreenMediator::view() const {
  return std::dynamic_pointer_cast<ReplyScreen>(viewComponent());
}

void ReplyScreenMediator::init(display::Event&) {
  auto screen = view();
  if (!screen) return;
  // init runs at every arrival: listening once keeps one request per tap.
  stopListening();
  screen->submitBtn()->addEventListener(display::Event::TRIGGERED, this, &ReplyScreenMediator::onSubmit);
  screen->camarBtn()->addEventListener(display::Event::TRIGGERED, this, &ReplyScreenMediator::onCamera);
  screen->photoBtn()->addEventListener(display::Event::TRIGGERED, this, &ReplyScreenMediator::onAlbum);
  // Set after stopListening, which resets it; the next stopListening removes the listeners from
  // exactly this editor.
  screen_ = screen;
  // A visit starts without a picture, whatever the last one attached.
  picbit_.clear();
  screen->clearPreview();
}

void ReplyScreenMediator::stopListening() {
  // If the editor is already gone, only the reference is reset. A second call in a row finds
  // nothing and does nothing.
  if (auto screen = screen_.lock()) {
    screen->submitBtn()->removeEventListener(display::Event::TRIGGERED, this, &ReplyScreenMediator::onSubmit);
    screen->camarBtn()->removeEventListener(display::Event::TRIGGERED, this, &ReplyScreenMediator::onCamera);
    screen->photoBtn()->removeEventListener(display::Event::TRIGGERED, this, &ReplyScreenMediator::onAlbum);
  }
  screen_.reset();
}

void ReplyScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

void ReplyScreenMediator::attach(runtime::Bytes bytes, const display::Bitmap* picture) {
  // An answer without bytes leaves an earlier picture and its preview as they are.
  if (bytes.empty()) return;
  // These bytes are what request sends; the bitmap serves the preview only.
  picbit_ = std::move(bytes);
  auto screen = view();
  if (screen && picture && !picture->isEmpty()) screen->showPreview(display::Texture::fromBitmap(*picture));
}

void ReplyScreenMediator::onCamera(display::Event&) {
  // The picture comes back through a callback, possibly after the visit has ended, so the guard
  // ties it to the mediator's lifetime.
  CameraManager::getInstance().showCamera(
      platform::base::guard(lifetime(), [this](const runtime::Bytes& bytes, const display::Bitmap& picture) {
        attach(bytes, &picture);
      }));
}

void ReplyScreenMediator::onAlbum(display::Event&) {
  if (onIOS()) {
    CameraManager::getInstance().showAlbum(
        platform::base::guard(lifetime(), [this](const runtime::Bytes& bytes, const display::Bitmap& picture) {
          attach(bytes, &picture);
        }));
    return;
  }
  // The device's picker answers with the picture first and its bytes second.
  const Value callback = Value::function(platform::base::guard(lifetime(), [this](std::span<const Value> args) {
    // Without a picture in the first argument the bytes are still attached, just with no new
    // preview. Without bytes in the second the answer is ignored.
    const auto picture = args.size() > 0 ? args[0].as<PickedPicture>() : nullptr;
    if (args.size() > 1 && args[1].isBytes()) attach(args[1].asBytes(), picture ? &picture->bitmap : nullptr);
    return Value();
  }));
  MvcEvent event(std::string(NativeServiceConfig::IMAGE_PICKER_FROM_ALBUM), Value::object({{"callback", callback}}));
  MvcEventDispatcher::dispatchEvent(MvcEventDispatcher::APP_MAIN, event);
}

platform::runtime::Value ReplyScreenMediator::request(const std::shared_ptr<ReplyScreen>& shown) const {
  const ReplyScreen& screen = *shown;
  const auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  Value fields = Value::object();
  fields.set("fid", record.fid);
  // Only a reply names a thread; a new one has no tid yet, so the field is left out.
  if (screen.isReply()) fields.set("tid", record.tid);
  // A reply titled "Match talk(25)" is sent as "Match talk"; a title without "(" is sent whole. A
  // new thread takes the typed subject.
  fields.set("subject", screen.isReply() ? replySubject(record.title) : screen.mainThreadInput()->text());
  fields.set("message", screen.replyTxtara()->text());
  fields.set("picbit", picbit_.empty() ? Value::null() : Value::bytes(picbit_));
  fields.set("clientip", kClientIp);
  // After a successful post the texts go before the opener shows itself: what was
  // written for this thread is never waiting for the next one.
  const Value opener = screen.data().get("back");
  // The raw pointer keeps this function from owning the editor, and the guard below holds the weak
  // pointer that decides whether it may run. `opener` is captured now, so data set on the kept
  // screen later does not change where this post returns.
  auto posted = [raw = shown.get(), opener](std::span<const Value>) {
    raw->clearTexts();
    // Called without arguments, unlike in leave, which passes true.
    if (opener.isFunction()) opener.call();
    return Value();
  };
  fields.set("back", Value::function(platform::base::guard(std::weak_ptr<ReplyScreen>(shown), posted)));
  return fields;
}

void ReplyScreenMediator::onSubmit(display::Event&) {
  auto screen = view();
  if (!screen) return;
  // The mode picks the service to check, the need for a subject and the event to send. As each
  // kind has its own service, a pending reply does not hold back a new thread.
  const bool reply = screen->isReply();
  // One post per tap: a post still on its way takes no second one.
  if (Service::getInstance(reply ? ReplyThreadCommand::ACTION : NewThreadCommand::ACTION).isPending()) return;
  // The text is checked before the subject, so with both empty only the hint for the text appears.
  if (screen->replyTxtara()->text().empty()) {
    BottomTip::show(kNoMessage);
    return;
  }
  if (!reply && screen->mainThreadInput()->text().empty()) {
    BottomTip::show(kNoSubject);
    return;
  }
  dispatch(std::make_shared<CommunityEvent>(reply ? CommunityEvent::REPLY_THREAD_EVENT : CommunityEvent::NEW_THREAD_EVENT,
                                            request(screen)));
}

}  // namespace app

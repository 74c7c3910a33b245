/*
 * Passes share requests from the app's channel to the runtime's sharing service and logs what
 * comes back. The constructor opens the service, sets up the platform and installs the outcome
 * handlers before it listens for requests, so the first request finds everything in place. Each
 * request then runs from onShareRequest through shareWeChat to the service, and the answer arrives
 * later in one of the three handlers.
 */
#include "app/device/SocialShareManager.h"

#include "app/device/NativeServiceConfig.h"
#include "app/event/MvcEvent.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SocialShare.h"

namespace app {
namespace {

namespace runtime = platform::runtime;

// An outcome's JSON text; empty when there is none.
std::string outcomeText(const runtime::Value& v) {
  // Covers both null and undefined, which would otherwise appear as a word in the log.
  if (v.isNullish()) return {};
  try {
    return v.stringify();
  } catch (const std::exception&) {
    // An outcome that cannot be turned into text still gets its log entry, with nothing after
    // "res=".
    return {};
  }
}

std::string heading(std::string_view what, int platform, int action) {
  // For example, heading("onCancel", 23, 1) gives "onCancel", a line break and "Platform=23,
  // action=1".
  return std::string(what) + "\nPlatform=" + std::to_string(platform) + ", action=" + std::to_string(action);
}

}  // namespace

SocialShareManager& SocialShareManager::getInstance() { return Singleton<SocialShareManager>::get(); }

bool SocialShareManager::exists() { return Singleton<SocialShareManager>::current() != nullptr; }

SocialShareManager::SocialShareManager() {
  Singleton<SocialShareManager>::claim(this, "error:singleton class");
  auto* share = runtime::Runtime::current().share;
  // The claim is already made, so exists() stays true and start() does not try again; no listener
  // is added either.
  if (!share) return;  // no sharing service: the bridge stays inactive
  share->open(sharingAppKey, true);
  share->configurePlatform(kWeChatSession, runtime::Value::object({{"appID", NativeServiceConfig::WEI_XIN_APPID}}));
  runtime::SocialShare::Handlers handlers;
  // The service holds these handlers apart from the bridge, so each is bound to lifetime_ and ends
  // with it instead of calling a destroyed object.
  handlers.complete = platform::base::guard(
      lifetime_, [this](int p, int a, const runtime::Value& r) { onComplete(p, a, r); });
  handlers.error = platform::base::guard(
      lifetime_, [this](int p, int a, const runtime::Value& e) { onError(p, a, e); });
  handlers.cancel = platform::base::guard(lifetime_, [this](int p, int a) { onCancel(p, a); });
  share->setHandlers(std::move(handlers));
  auto channel = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN);
  channel->addEventListener(NativeServiceConfig::WEIXIN_SHARE, this, &SocialShareManager::onShareRequest);
  channel_ = channel;
}

SocialShareManager::~SocialShareManager() {
  Singleton<SocialShareManager>::release(this);
}

void SocialShareManager::onShareRequest(platform::display::Event& event) {
  // An event of another class carries no request data and is passed over.
  if (auto* request = dynamic_cast<MvcEvent*>(&event)) shareWeChat(request->data());
}

void SocialShareManager::shareWeChat(const runtime::Value& data) {
  auto* share = runtime::Runtime::current().share;
  // The service is looked up again for each request, and a request without a "type" is dropped
  // without a log line.
  if (!share || !data.has("type")) return;
  // The request's title travels as "text", because the "title" field is taken by the fixed
  // shareTitle below. A picture request titled "Trip" with url "a.jpg" gives text "Trip", imageUrl
  // "a.jpg" and title shareTitle.
  auto params = runtime::Value::object({{"text", data.get("title")}});
  if (data.get("type").toString() == NativeServiceConfig::WEI_XIN_IMG_TYPE) params.set("imageUrl", data.get("url"));
  params.set("title", shareTitle);
  params.set("titleUrl", shareTitleUrl);
  params.set("site", shareSite);
  params.set("siteUrl", shareSiteUrl);
  share->share(kWeChatTimeline, params);
}

void SocialShareManager::onComplete(int platform, int action, const runtime::Value& result) {
  Log::print(*this, heading("onComplete", platform, action) + "\nres=" + outcomeText(result));
}

void SocialShareManager::onError(int platform, int action, const runtime::Value& error) {
  Log::print(*this, heading("onError", platform, action) + "\nres=" + outcomeText(error));
}

void SocialShareManager::onCancel(int platform, int action) {
  // A cancel brings no payload, hence no "res=" line as in the other two.
  Log::print(*this, heading("onCancel", platform, action));
}

}  // namespace app

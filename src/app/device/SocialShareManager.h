#pragma once

#include <memory>
#include <string>

#include "platform/base/EventDispatcher.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"

namespace app {

// The bridge to the sharing service ("WEIXIN_SHARE" on "APP_MAIN"): shares a
// title, and a picture address for the picture type, to the chat app's
// timeline. Outcomes are only logged; the member is told nothing.
// Reached through getInstance(); making a second one throws "error:singleton class".
class SocialShareManager : public platform::runtime::NativeObject {
 public:
  // The sharing service's platform numbers: the chat app's direct chats and its timeline.
  static constexpr int kWeChatSession = 22;
  static constexpr int kWeChatTimeline = 23;

  // The sharing service's key for this app: lower-case letters, then digits (a setting).
  static inline std::string sharingAppKey = "kavloclub201";
  // The fixed fields of every share (settings).
  static inline std::string shareTitle = "Kavlo车主俱乐部";
  static inline std::string shareTitleUrl = "https://www.kavlo.com/";
  static inline std::string shareSite = "Kavlo车主俱乐部";
  static inline std::string shareSiteUrl = "https://www.kavlo.com/";

  static SocialShareManager& getInstance();
  static bool exists();

  SocialShareManager();
  ~SocialShareManager() override;
  SocialShareManager(const SocialShareManager&) = delete;
  SocialShareManager& operator=(const SocialShareManager&) = delete;

  // Performs a "WEIXIN_SHARE" request's data.
  void shareWeChat(const platform::runtime::Value& data);

  void onComplete(int platform, int action, const platform::runtime::Value& result);
  void onError(int platform, int action, const platform::runtime::Value& error);
  void onCancel(int platform, int action);

  std::string className() const override { return "SocialShareManager"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onShareRequest(platform::display::Event& event);

  std::weak_ptr<platform::display::EventDispatcher> channel_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app

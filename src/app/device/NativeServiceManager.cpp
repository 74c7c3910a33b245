/*
 * Brings the device bridges to life when the app starts. start() walks a fixed list of bridge
 * classes and sends each through make(), which asks exists() first and runs the creation under a
 * guard. The bridges are made for what their constructors set up, so nothing here keeps a pointer
 * to them. The manager itself is a claimed singleton, and its claim lasts from the Token
 * constructor to the destructor.
 */
#include "app/device/NativeServiceManager.h"

#include <stdexcept>

#include "app/core/StageManager.h"
#include "app/device/BaiduGpsManager.h"
#include "app/device/CanOpenURLManager.h"
#include "app/device/DatePickerManager.h"
#include "app/device/GpsManager.h"
#include "app/device/ImagePickerManager.h"
#include "app/device/Nimbro.h"
#include "app/device/NotificationManager.h"
#include "app/device/SocialShareManager.h"
#include "app/device/WebViewGpsManager.h"
#include "app/device/WebViewManager.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Diagnostics.h"

namespace app {
namespace {

// Makes a bridge unless it exists; a failure is logged and the start goes on.
template <class Bridge>
void make(std::string_view name) {
  // The result of getInstance() is dropped: creating the bridge is the whole purpose of the call.
  // The name only labels the guarded step.
  if (!Bridge::exists()) platform::runtime::guarded(name, [] { Bridge::getInstance(); });
}

}  // namespace

NativeServiceManager& NativeServiceManager::getInstance() {
  return Singleton<NativeServiceManager>::get(Token{});
}

// The throw comes before any claim, and a constructor that throws gets no destructor call, so a
// live instance keeps its claim.
NativeServiceManager::NativeServiceManager() { throw std::logic_error("Singleton Class"); }

NativeServiceManager::NativeServiceManager(Token) {
  Singleton<NativeServiceManager>::claim(this, "Singleton Class");
}

NativeServiceManager::~NativeServiceManager() { Singleton<NativeServiceManager>::release(this); }

void NativeServiceManager::start() {
  // Leaving here makes no bridge at all, so a later call with the flag set still has the full list
  // to work through.
  if (!StageManager::getInstance().useNativeServices) return;
  make<ImagePickerManager>("ImagePickerManager");
  make<DatePickerManager>("DatePickerManager");
  make<BaiduGpsManager>("BaiduGpsManager");
  make<SocialShareManager>("SocialShareManager");
  make<CanOpenURLManager>("CanOpenURLManager");
  if (Nimbro::isSupported()) make<NotificationManager>("NotificationManager");
  make<WebViewManager>("WebViewManager");
}

}  // namespace app

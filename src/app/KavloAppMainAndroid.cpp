/*
 * Hands the packaged resources to StageManager, then starts the native services. The configuration
 * text and font are moved out, so the start can run only once.
 */
#include "app/KavloAppMainAndroid.h"

#include <utility>

#include "app/core/ConfigType.h"
#include "app/core/StageManager.h"
#include "app/device/NativeServiceManager.h"
#include "platform/runtime/Runtime.h"

namespace app {

KavloAppMainAndroid::KavloAppMainAndroid(PackagedResources resources) : resources_(std::move(resources)) {}

void KavloAppMainAndroid::onLoadComplete() {
  if (loaded_) return;
  // Set before the work, so a call made during init returns at once too.
  loaded_ = true;
  auto& stageManager = StageManager::getInstance();
  StageManager::InitOptions options;
  options.screenVisibleBounds = platform::runtime::Runtime::current().device.visibleBounds;
  options.configText = std::move(resources_.configText);
  // An empty font leaves ttfData unset.
  if (!resources_.fontData.empty()) options.ttfData = std::move(resources_.fontData);
  stageManager.init(ConfigType::MODEL_APP, resources_.startPicture, std::move(options));
  resources_.startPicture.clear();
  stageManager.useNativeServices = true;
  NativeServiceManager::getInstance().start();
}

}  // namespace app

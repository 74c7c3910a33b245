#pragma once

#include <string>

#include "platform/base/Value.h"

namespace app {

// What the phone package carried next to the code.
struct PackagedResources {
  platform::runtime::Bytes startPicture;  // the start-up picture, a JPEG
  platform::runtime::Bytes fontData;      // the app font's file; empty when none is packaged
  std::string configText;                 // the configuration file's text
};

// The app's entry point: main() makes it with the packaged resources once the
// runtime's services are in force, and calls onLoadComplete() when the
// application has finished loading.
class KavloAppMainAndroid {
 public:
  explicit KavloAppMainAndroid(PackagedResources resources);

  // Starts the run as the phone application; later calls do nothing.
  void onLoadComplete();

 private:
  PackagedResources resources_;
  bool loaded_ = false;
};

}  // namespace app

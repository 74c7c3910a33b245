#pragma once

#include <optional>
#include <string>

#include "platform/runtime/DeviceInfo.h"

namespace platform::runtime {

class Scheduler;
class NativeApplication;
class FontRegistry;
class ImageCodec;
class DisplayHost;

// Settings given on the command line (defaults in the build).
struct Settings {
  std::string server;    // the club server's base address, scheme included, ending in "/"
  std::string probe;     // the address the network probe asks
  std::string dataDir;   // where the local store and the picture cache live
  std::string assetsDir; // the packaged data (config.json, language.xml, pictures)
  std::string fontFile;  // the app font's file, read as the packaged font data
  struct Position {
    double latitude = 0;
    double longitude = 0;
  };
  std::optional<Position> position;  // a fixed device position, when given
};

// The services of the runtime the app is running on. The Qt backend fills it in
// main(); tests fill it with fakes (platform/testing). Later services (HTTP,
// local store, web view, camera, ...) join it as they are added.
struct Runtime {
  Scheduler* scheduler = nullptr;
  NativeApplication* application = nullptr;
  FontRegistry* fonts = nullptr;
  ImageCodec* images = nullptr;
  DisplayHost* host = nullptr;
  DeviceInfo device;
  Settings settings;

  // The runtime in force; install() replaces it and returns the previous one.
  static Runtime& current();
  static Runtime install(Runtime r);
};

}  // namespace platform::runtime

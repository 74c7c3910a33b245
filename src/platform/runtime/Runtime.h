#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/DeviceInfo.h"

namespace platform::runtime {

class Scheduler;
class NativeApplication;
class FontRegistry;
class ImageCodec;
class DisplayHost;
class HttpClient;
class NetworkProbe;
class WebViewFactory;
class Dialogs;
class ImagePicker;
class UrlOpener;
class AppQuery;
class SocialShare;
class LocationService;
class PushService;
class Camera;
class LocalStore;
class NativeTextEditorFactory;
class CredentialStore;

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
  // URL schemes of apps taken as installed (a desktop has no app registry): none by default.
  std::vector<std::string> installedApps;
  // Answers for the dialogs of a scripted or headless run, taken in turn: a button
  // index, a day "YYYY-MM-DD", a picture file's path, or "cancel".
  std::vector<std::string> dialogAnswers;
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
  HttpClient* http = nullptr;
  NetworkProbe* probe = nullptr;  // asks settings.probe
  WebViewFactory* webViews = nullptr;   // native web pages over the window
  Dialogs* dialogs = nullptr;           // date picker and alert with buttons
  ImagePicker* imagePicker = nullptr;   // the device's picture chooser
  UrlOpener* urlOpener = nullptr;       // outside browser, dialler, other apps
  AppQuery* canOpenUrl = nullptr;       // whether an installed app takes an address
  SocialShare* share = nullptr;         // sharing to social platforms
  LocationService* location = nullptr;  // the device's position
  PushService* push = nullptr;          // push notifications and the device id
  Camera* camera = nullptr;             // the device's cameras
  LocalStore* localStore = nullptr;  // the device's persistent object store
  NativeTextEditorFactory* textEditors = nullptr;  // the native editors of text inputs
  CredentialStore* credentials = nullptr;  // secrets (session keys), never kept in the clear
  DeviceInfo device;
  Settings settings;

  // The runtime in force; install() replaces it and returns the previous one.
  static Runtime& current();
  static Runtime install(Runtime r);
};

}  // namespace platform::runtime

/*
 * Fills a Runtime with pointers to this object's own fakes, installs it and keeps the one it
 * replaced, to install that again on destruction.
 */
#include "platform/testing/TestRuntime.h"

#include <utility>

namespace platform::testing {

TestRuntime::TestRuntime(runtime::DeviceInfo device)
    : host(device.fullScreenWidth, device.fullScreenHeight) {
  runtime::Runtime r;
  r.scheduler = &scheduler;
  r.application = &application;
  r.images = &images;
  r.host = &host;
  r.http = &http;
  r.probe = &probe;
  r.localStore = &localStore;
  r.textEditors = &textEditors;
  r.credentials = &credentials;
  r.webViews = &webViews;
  r.dialogs = &dialogs;
  r.imagePicker = &imagePicker;
  r.urlOpener = &urlOpener;
  r.canOpenUrl = &canOpenUrl;
  r.share = &share;
  r.location = &location;
  r.push = &push;
  r.camera = &camera;
  // Moved only here, after the host has read the screen size from it.
  r.device = std::move(device);
  previous_ = runtime::Runtime::install(std::move(r));
}

// The body runs before the fakes are destroyed, so the installed runtime never points at dead
// ones.
TestRuntime::~TestRuntime() { runtime::Runtime::install(std::move(previous_)); }

}  // namespace platform::testing

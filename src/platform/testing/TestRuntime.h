#pragma once

#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scheduler.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeImageCodec.h"
#include "platform/testing/FakeNetworkProbe.h"
#include "platform/testing/MemoryLocalStore.h"
#include "platform/testing/FakeNativeTextEditorFactory.h"
#include "platform/testing/RecordingDisplayHost.h"
#include "platform/testing/FakeAppQuery.h"
#include "platform/testing/FakeCamera.h"
#include "platform/testing/FakeCredentialStore.h"
#include "platform/testing/FakeDialogs.h"
#include "platform/testing/FakeImagePicker.h"
#include "platform/testing/FakeLocationService.h"
#include "platform/testing/FakePushService.h"
#include "platform/testing/FakeSocialShare.h"
#include "platform/testing/FakeWebViewFactory.h"
#include "platform/testing/RecordingUrlOpener.h"

namespace platform::testing {

// Installs a runtime of fakes for the length of a test and puts the previous
// one back when it ends. Time moves only when the test advances the scheduler.
// Declare it before anything that keeps the scheduler or the application, so
// that those go first.
class TestRuntime {
 public:
  explicit TestRuntime(runtime::DeviceInfo device = {});
  ~TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  // Runs what falls due in the next `ms` milliseconds.
  void advance(double ms) { scheduler.advanceTo(scheduler.now() + ms); }
  runtime::Runtime& runtime() { return runtime::Runtime::current(); }
  runtime::DeviceInfo& device() { return runtime::Runtime::current().device; }

  runtime::Scheduler scheduler;
  runtime::NativeApplication application;
  FakeImageCodec images;
  RecordingDisplayHost host;
  FakeHttpClient http{scheduler};
  FakeNetworkProbe probe{scheduler};
  MemoryLocalStore localStore;
  FakeNativeTextEditorFactory textEditors;
  FakeCredentialStore credentials;

  // The device services.
  FakeWebViewFactory webViews{scheduler};
  FakeDialogs dialogs{scheduler};
  FakeImagePicker imagePicker{scheduler};
  RecordingUrlOpener urlOpener;
  FakeAppQuery canOpenUrl;
  FakeSocialShare share;
  FakeLocationService location{scheduler};
  FakePushService push;
  FakeCamera camera{scheduler};

 private:
  runtime::Runtime previous_;
};

}  // namespace platform::testing

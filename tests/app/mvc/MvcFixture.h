/*
 * Gives the MVC tests a context set up with the app's bundle, view map and main configuration, on
 * a 640 by 960 display with its own scheduler. SetUp resets the shared state before building the
 * context, and TearDown destroys the context before resetting again, so one test's settings do not
 * reach the next. ScreenView and Store are a simple view and data store for tests to use.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/AppServices.h"
#include "app/core/MainConfig.h"
#include "app/mvc/IViewData.h"
#include "app/mvc/MvcsBundle.h"
#include "app/mvc/ViewMapExtension.h"
#include "app/utils/BindData.h"
#include "app/utils/BindUtils.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/mvc/BaseMediator.h"
#include "platform/display/Display.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/ContextView.h"
#include "platform/runtime/Scheduler.h"

namespace mvctest {

using platform::runtime::Value;

// A screen-like view: shown with a data object.
struct ScreenView : platform::display::Sprite, app::IViewData {
  Value screenData = nullptr;
  Value data() const override { return screenData; }
  std::string className() const override { return "ScreenView"; }
};

// An observable store with free-form properties.
struct Store : app::BindData {
  // The transparent comparison lets find take a string_view without building a string first.
  std::map<std::string, Value, std::less<>> values;
  // An unknown name yields an empty Value and adds no entry to the map.
  Value getProperty(std::string_view name) const override {
    auto it = values.find(name);
    return it == values.end() ? Value() : it->second;
  }
  bool setProperty(std::string_view name, const Value& v) override {
    values[std::string(name)] = v;
    return true;
  }
};

// The context as the start installs it, on a display of its own, with the
// class-level state of binding, channels and requests fresh for each test.
class MvcFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before resetShared, which turns verbose off; saved later, TearDown would always
    // restore false.
    verboseBefore = app::Log::verbose;
    resetShared();
    context = std::make_unique<platform::mvc::Context>();
    // The display is configured after the view map extension is installed, and the extension has
    // no view map until then.
    context->install<app::MvcsBundle>()
        .install<app::ViewMapExtension>()
        .configure<app::MainConfig>()
        .configure(std::make_shared<platform::mvc::ContextView>(display->overlay()))
        .configure(display);
  }
  void TearDown() override {
    context.reset();
    resetShared();
    app::Log::verbose = verboseBefore;
  }
  static void resetShared() {
    app::BindUtils::allUnbind();
    app::AppServices::resetForTests();
    app::BaseMediator::can_request = true;
    app::Log::verbose = false;
  }
  platform::mvc::MediatorMap& mediators() { return context->mediatorMap(); }
  const std::shared_ptr<platform::display::Stage>& stage() const { return display->stage(); }

  bool verboseBefore = true;
  // Declared before display, whose initializer uses it: members are made in this order and
  // destroyed in reverse.
  platform::runtime::Scheduler scheduler;
  std::shared_ptr<platform::display::Display> display =
      std::make_shared<platform::display::Display>(scheduler, platform::display::Rect{0, 0, 640, 960}, 640, 960);
  std::unique_ptr<platform::mvc::Context> context;
};

}  // namespace mvctest

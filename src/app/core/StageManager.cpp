#include "app/core/StageManager.h"

#include <algorithm>
#include <cctype>

#include "app/core/ConfigType.h"
#include "app/core/Data.h"
#include "app/core/Main.h"
#include "app/core/MainConfig.h"
#include "app/core/MainConfigManager.h"
#include "app/core/mainconfig/CommunityConfig.h"
#include "app/core/mainconfig/GeneralConfig.h"
#include "app/enum/ScreenName.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/MyCarportScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/MyModelLocator.h"
#include "app/module/my/view/flow/AddFlowInfoPanel.h"
#include "app/net/ResponseErrorManager.h"
#include "app/mvc/MvcsBundle.h"
#include "app/mvc/ViewMapExtension.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/display/FrameStatsOverlay.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Context.h"
#include "platform/mvc/ContextView.h"
#include "platform/runtime/DisplayHost.h"
#include "platform/runtime/ImageCodec.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The major version of an iPhone OS name such as "iPhone OS 7.0.4 iPhone5,2":
// the leading whole number of the text after the first "OS"; 0 when there is none.
int iPhoneMajorVersion(std::string_view os) {
  const auto at = os.find("OS");
  if (at == std::string_view::npos) return 0;
  std::string_view rest = os.substr(at + 2);
  rest = rest.substr(0, rest.find('.'));
  size_t i = 0;
  while (i < rest.size() && std::isspace(static_cast<unsigned char>(rest[i]))) ++i;
  int version = 0;
  for (; i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])) && version < 1000; ++i)
    version = version * 10 + (rest[i] - '0');
  return version;
}

}  // namespace

StageManager& StageManager::getInstance() { return Singleton<StageManager>::get(); }

StageManager::StageManager() {
  Singleton<StageManager>::claim(this, "Singleton Class");
}

StageManager::~StageManager() {
  if (host_) host_->detach();
  Singleton<StageManager>::release(this);
}

void StageManager::init(std::string_view modelType, const runtime::Bytes& startPicture, InitOptions options) {
  if (display_) {
    Log::print(*this, "init runs once; this call is ignored");
    return;
  }
  auto& rt = runtime::Runtime::current();
  const auto& device = rt.device;
  const bool web = modelType == ConfigType::MODEL_WEB;

  back_ = std::move(options.back);

  // The remote-picture loader joins here with the asset work, its verbose flag
  // following the log's.
  Log::verbose = device.isDebugger;
  auto pictureLoader = std::make_shared<MyAssetManager>();
  pictureLoader->verbose = device.isDebugger;
  ResoucesManager::getInstance().setAssets(std::move(pictureLoader));

  // The native stage is the window's surface: always aligned top-left and
  // never scaled. The display that draws over it is made with it, so the
  // classic list exists for the start-up picture; it is started on its final
  // viewport below.
  const double surfaceWidth = rt.host ? rt.host->surfaceWidth() : device.fullScreenWidth;
  const double surfaceHeight = rt.host ? rt.host->surfaceHeight() : device.fullScreenHeight;
  display_ = std::make_shared<display::Display>(*rt.scheduler, display::Rect{0, 0, surfaceWidth, surfaceHeight},
                                                surfaceWidth, surfaceHeight);
  display_->setSurfaceSize(surfaceWidth, surfaceHeight);
  ttfData_ = std::move(options.ttfData);

  auto& data = Data::getInstance();
  data.initData(modelType, *stage(), options.screenVisibleBounds, options.configText);
  const auto& screen = data.screenData;

  screenDensity_ = web ? kWebScreenDensity : device.dpi;

  // Multi-touch is always on in our display list.
  if (!contains(device.manufacturer, "iOS") && !web) addHandlerlost();

  display::Rect viewPort = screen.viewPort();

  if (data.appData.isApp())
    addStartPicture(startPicture, device.fullScreenWidth, device.fullScreenHeight);
  else
    addStartPicture(startPicture, stage()->stageWidth(), stage()->stageHeight());

  if (screen.isBig()) {
    double visibleHeight = device.fullScreenHeight;
    if (options.screenVisibleBounds) visibleHeight = std::min(visibleHeight, options.screenVisibleBounds->height);
    viewPort.width = device.fullScreenWidth;
    viewPort.height = visibleHeight;
  }

  // "Linux" (Android) and desktop runs use the viewport as it is; an iPhone
  // from iOS 7 on starts below the status bar.
  if (contains(device.os, "iPhone") && iPhoneMajorVersion(device.os) >= 7) {
    viewPort = {0, kIos7StatusBarHeight, viewPort.width, viewPort.height};
    data.appData.is_ios7 = true;
  }
  display_->setViewPort(viewPort);
  display_->stage()->setStageSize(viewPort.width, viewPort.height);
  display_->createRoot([] { return std::make_shared<Main>(); });
  if (rt.host) {
    host_ = rt.host;
    host_->attach(*display_);
  }

  installContext();

  // A large screen lays out in the design viewport, stretched over the device's.
  if (screen.isBig()) display_->stage()->setStageSize(screen.viewPort().width, screen.viewPort().height);

  // Our display list has no simulated multi-touch and no error checking to turn off.
  display_->addEventListener(display::Event::ROOT_CREATED, this, &StageManager::onRootCreated);

  if (data.appData.isApp() && !data.appData.isWindows() && rt.application) {
    application_ = rt.application;
    application_->addEventListener(runtime::NativeApplication::ACTIVATE, this, &StageManager::onActivate);
    application_->addEventListener(runtime::NativeApplication::DEACTIVATE, this, &StageManager::onDeactivate);
  }
}

void StageManager::addStartPicture(const runtime::Bytes& picture, double width, double height) {
  auto bitmap = runtime::decodePicture(picture);
  if (!bitmap) {
    Log::print(*this, "the start-up picture does not decode; starting without it");
    return;
  }
  auto image = std::make_shared<display::Image>(display::Texture::fromBitmap(std::move(*bitmap)));
  image->setName("startBg");
  image->setWidth(width);
  image->setHeight(height);
  stage()->addChildAt(image, 0);
  startBg_ = std::move(image);
}

void StageManager::installContext() {
  // The view map watches the display stage from here on; the root, made on a
  // later turn of the loop, gets its mediator through it.
  context_ = std::make_unique<platform::mvc::Context>();
  context_->install<MvcsBundle>().install<ViewMapExtension>();
  context_->configure<MainConfig>();
  context_->configure<GeneralConfig>();
  // The community's wiring is reached from other tabs before the interactive tab is first shown.
  MainConfigManager::getInstance().addConfig<CommunityConfig>();
  // The server client remembers a refused action in the general locator, for its repeat after a
  // login, and opens the login panel through the "my" module.
  auto& errors = ResponseErrorManager::getInstance();
  errors.hooks.rememberAction = [](const std::string& action) { GeneralModelLocator::getInstance().action = action; };
  errors.hooks.clearRememberedAction = [] { GeneralModelLocator::getInstance().action = std::string(); };
  errors.hooks.showLoginPanel = [] { MyModelLocator::showLoginPanel(); };
  // "needconsignee": whatever the action, the member is asked for a consignee address.
  errors.hooks.showConsigneePanel = [](const ResponseErrorManager::ConsigneePanelRequest& r) {
    AddFlowInfoPanel::show(r.text, r.title, int(r.gold), r.key, r.type, r.flags, nullptr, nullptr, r.textAlign);
  };
  // A failed car list while the garage is on show switches it to its add-car form.
  errors.hooks.selectGarageAddCarTab = [] {
    if (auto garage = AppModelLocator::getInstance().myCarportScreen.lock())
      garage->showScreen(ScreenName::ADD_ICAR_SCREEN);
  };
  context_->configure(std::make_shared<platform::mvc::ContextView>(display_->overlay()));
  context_->configure(display_);
}

void StageManager::onRootCreated(display::Event&) {
  if (auto main = std::dynamic_pointer_cast<Main>(display_->root())) main->start();
  // The root's mediator goes on from here; the network probe's first report
  // shows the first screen and removes the start-up picture.
  display_->start();
}

void StageManager::showStatus() {
  if (!runtime::Runtime::current().device.isDebugger || !display_) return;
  display_->setShowStats(Data::getInstance().configData.showStats());
  if (!stats_) stats_ = display::FrameStatsOverlay::addTo(*display_);
}

void StageManager::removeStartBgHandler() {
  if (startBg_) {
    startBg_->removeFromParent(true);
    startBg_.reset();
  }
  Log::print(*this, "remove bgimg");
  if (back_) back_();
  if (auto* application = runtime::Runtime::current().application) application->notifyFirstScreen();
}

void StageManager::addHandlerlost() {
  if (display_) display_->setHandleLostContext(true);
}

void StageManager::removeHandlerlost() {
  if (display_) display_->setHandleLostContext(false);
}

void StageManager::onDeactivate(display::Event&) {
  display_->stop();
  if (storeGameData) storeGameData(exitFun);
}

void StageManager::onActivate(display::Event&) {
  exitFun = nullptr;
  display_->start();
}

}  // namespace app

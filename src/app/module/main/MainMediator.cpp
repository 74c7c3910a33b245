#include "app/module/main/MainMediator.h"

#include "app/core/Data.h"
#include "app/core/Main.h"
#include "app/core/NetCheckManager.h"
#include "app/core/StageManager.h"
#include "app/core/UIManager.h"
#include "app/module/main/MainUI.h"
#include "app/module/main/WelcomeUI.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/Log.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FontRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StartupTrace.h"

namespace app {

void MainMediator::initialize() { BaseMediator::initialize(); }

void MainMediator::destroy() { BaseMediator::destroy(); }

void MainMediator::init(platform::display::Event&) {
  // Main never leaves the stage in a run; a second arrival must not start twice.
  if (started_) return;
  started_ = true;
  Data& data = Data::getInstance();
  data.initGameData();
  const auto& rt = platform::runtime::Runtime::current();
  Log::print(*this, "device maker:", rt.device.manufacturer);

  const auto& ttf = StageManager::getInstance().ttfData();
  std::optional<std::string> family;
  if (ttf && !ttf->empty() && rt.fonts) family = rt.fonts->registerFont(*ttf);
  if (!family) {
    // No packaged font (or one that does not load): the theme's own font name serves.
    FontManager::msyhFont = MyTheme::fontName;
    data.embedFonts = false;
    if (ttf && !ttf->empty()) Log::print(*this, "the packaged font does not load; using", MyTheme::fontName);
    startRest();
    return;
  }
  data.embedFonts = true;
  FontManager::msyhFont = *family;
  MyTheme::fontName = *family;
  startRest();
}

void MainMediator::startRest() {
  platform::runtime::StartupTrace::mark("font");
  auto main = std::dynamic_pointer_cast<Main>(viewComponent());
  // Rooted at the stage, so that pop-ups (panels, pickers, notices), which stand beside
  // the root view, are styled like everything under it.
  if (main) {
    auto* display = platform::display::Display::current();
    std::shared_ptr<platform::display::DisplayObjectContainer> root;
    if (display && display->stage()) root = display->stage();
    main->theme = std::make_shared<MyTheme>(root ? root : std::static_pointer_cast<platform::display::DisplayObjectContainer>(main));
  }
  platform::runtime::StartupTrace::mark("theme and atlases");
  // The shell's own interfaces, unless a run was given others (tests give theirs).
  if (!UIManager::mainUIFactory) UIManager::mainUIFactory = [] { return std::make_shared<MainUI>(); };
  if (!UIManager::welcomeUIFactory) UIManager::welcomeUIFactory = [] { return std::make_shared<WelcomeUI>(); };
  NetCheckManager::getInstance();
  StageManager::getInstance().showStatus();
}

}  // namespace app

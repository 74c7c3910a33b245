#include "app/core/Data.h"

#include "app/model/GameData.h"

#include <stdexcept>

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

Data* instance = nullptr;

std::unique_ptr<Data>& holder() {
  static std::unique_ptr<Data> h;
  return h;
}

}  // namespace

Data& Data::getInstance() {
  if (!instance) holder() = std::make_unique<Data>();
  return *instance;
}

void Data::resetForTests() { holder().reset(); }

Data::Data() {
  if (instance) throw std::logic_error("Singleton Class");
  instance = this;
}

Data::~Data() {
  if (instance == this) instance = nullptr;
}

void Data::initData(std::string_view modelType, const platform::display::Stage& stage,
                    std::optional<platform::display::Rect> screenVisibleBounds,
                    const std::optional<std::string>& configText) {
  const auto& device = platform::runtime::Runtime::current().device;
  appData = AppData(modelType, device);
  configData = ConfigData(configText, appData);
  screenData = ScreenData(ScreenData::deviceSize(appData, stage, device, screenVisibleBounds));
}

void Data::initGameData() { gameData = std::make_shared<GameData>(); }

}  // namespace app

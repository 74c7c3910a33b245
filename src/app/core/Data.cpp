#include "app/core/Data.h"

#include "app/model/GameData.h"
#include "app/net/RequestOptions.h"

#include "app/utils/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace app {

Data& Data::getInstance() { return Singleton<Data>::get(); }

Data::Data() {
  Singleton<Data>::claim(this, "Singleton Class");
}

Data::~Data() { Singleton<Data>::release(this); }

void Data::initData(std::string_view modelType, const platform::display::Stage& stage,
                    std::optional<platform::display::Rect> screenVisibleBounds,
                    const std::optional<std::string>& configText) {
  const auto& device = platform::runtime::Runtime::current().device;
  appData = AppData(modelType, device);
  configData = ConfigData(configText, appData);
  screenData = ScreenData(ScreenData::deviceSize(appData, stage, device, screenVisibleBounds));
}

void Data::initGameData() { gameData = std::make_shared<GameData>(); }

void Data::noteAnswer(std::string_view property, const platform::runtime::Value& request) {
  if (!gameData) return;
  if (!gameData->answers.isObject()) gameData->answers = platform::runtime::Value::object();
  gameData->answers.set(property, RequestOptions::answerKey(request));
}

bool Data::isCurrentStore(const BindData* host) const { return host && host == gameData.get(); }

std::optional<std::string> Data::answerOf(std::string_view property) const {
  if (!gameData || !gameData->answers.isObject() || !gameData->answers.has(property)) return std::nullopt;
  return gameData->answers.get(property).toString();
}

}  // namespace app

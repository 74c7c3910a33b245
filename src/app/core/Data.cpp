#include "app/core/Data.h"

#include "app/core/AppConfig.h"
#include "app/model/GameData.h"
#include "app/net/RequestOptions.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

using platform::runtime::Value;

// The fields that make the session, as the saved copy names them.
constexpr std::string_view kSessionFields[] = {"uid", "passKey", "roleVO"};

bool holdsText(const Value& copy, std::string_view key) {
  const Value v = copy.get(key);
  return !v.isNullish() && !(v.isString() ? v.asString() : v.toString()).empty();
}

// A session is there only with both halves of the pair the server checks.
bool holdsSession(const Value& copy) {
  return copy.isObject() && holdsText(copy, "uid") && holdsText(copy, "passKey");
}

}  // namespace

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

Value Data::savedCopy() const {
  Value copy = gameData ? gameData->toValue() : Value::null();
  if (savedSessionEnded_ || holdsSession(copy)) return copy;
  const Value saved = LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
  if (!holdsSession(saved)) return copy;
  if (!copy.isObject()) copy = Value::object();
  for (const std::string_view field : kSessionFields) {
    if (saved.has(field))
      copy.set(field, saved.get(field));
    else
      copy.remove(field);
  }
  return copy;
}

bool Data::saveGameData() const {
  return LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN, savedCopy());
}

}  // namespace app

#include "app/core/Data.h"

#include "app/core/AppConfig.h"
#include "app/model/GameData.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/model/MallProductVO.h"
#include "app/model/RoleVO.h"
#include "app/model/my/AccountLogVO.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/model/my/FriendVO.h"
#include "app/model/my/PicSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/net/RequestOptions.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/runtime/CredentialStore.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

using platform::runtime::Value;

// The fields that make the session, as the saved copy names them.
constexpr std::string_view kSessionFields[] = {"uid", "passKey", "roleVO"};

// A field of a copy as text, "" when it is missing.
std::string textOf(const Value& copy, std::string_view key) {
  if (!copy.isObject()) return {};
  const Value v = copy.get(key);
  if (v.isNullish()) return {};
  return v.isString() ? v.asString() : v.toString();
}

bool holdsText(const Value& copy, std::string_view key) { return !textOf(copy, key).empty(); }

// A session is there only with both halves of the pair the server checks.
bool holdsSession(const Value& copy) {
  return copy.isObject() && holdsText(copy, "uid") && holdsText(copy, "passKey");
}

// Takes the pass key out of a copy: the store's own, and a member record's should a reply
// have filled it (its field is meant to stay empty). The answer of the last verification
// picture goes too: it serves the form that shows the picture, for this run only.
void withoutKeys(Value& copy) {
  if (!copy.isObject()) return;
  copy.remove("passKey");
  if (Value role = copy.get("roleVO"); role.isObject()) role.remove("passKey");
  if (Value verification = copy.get("verification"); verification.isObject()) verification.remove("code");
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

Value Data::sessionCopy() const {
  Value copy = gameData ? gameData->toValue() : Value::null();
  if (savedSessionEnded_ || holdsSession(copy)) return copy;
  const Value saved = readSavedCopy();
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

Value Data::savedCopy() const {
  Value copy = sessionCopy();
  withoutKeys(copy);
  return copy;
}

bool Data::saveGameData() const {
  Value copy = sessionCopy();
  // Only a whole session's key is kept: a key without its uid opens nothing.
  const std::string passKey = holdsSession(copy) ? textOf(copy, "passKey") : std::string();
  withoutKeys(copy);
  // Without a credential store, or with one that refuses the key, the copy still holds no
  // key: the session lasts for this run, and the next start finds no session and asks the
  // member to log in again rather than keep the key in the clear.
  if (!keepPassKey(passKey) && !passKey.empty())
    Log::print("Data", "the credential store did not keep the pass key; the next start asks for a login");
  return LocalStoreManager::write(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN, copy);
}

Value Data::readSavedCopy() {
  Value saved = LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
  if (!saved.isObject() || !holdsText(saved, "uid")) return saved;
  // A key in the copy itself comes from a copy saved before keys moved to the credential store.
  if (auto* credentials = platform::runtime::Runtime::current().credentials)
    if (const auto key = credentials->read(kPassKeyCredential); key && !key->empty()) saved.set("passKey", *key);
  return saved;
}

bool Data::keepPassKey(const std::string& passKey) {
  auto* credentials = platform::runtime::Runtime::current().credentials;
  if (!credentials) return false;
  return passKey.empty() ? credentials->remove(kPassKeyCredential) : credentials->write(kPassKeyCredential, passKey);
}

bool Data::storeSession(const Value& reply) {
  if (!gameData || !holdsText(reply, "uid") || !holdsText(reply, "passkey")) return false;
  // Another member's login must not find the cars and the card of the one before.
  if (textOf(reply, "uid") != gameData->uid().value_or(""))
    clearMemberState();
  gameData->setPassKey(reply.get("passkey"));
  gameData->setUid(reply.get("uid"));
  gameData->setRoleVO(RoleVO::getInstanceByObject(reply));
  return true;
}

void Data::endSession() {
  endSavedSession();
  if (gameData) {
    gameData->setUid(Value(""));
    gameData->setPassKey(Value(""));
    gameData->setRoleVO(nullptr);
    gameData->setMyaccount(Value(0));
    gameData->setAccountLogVO(nullptr);
    gameData->setFriendVector(nullptr);
    gameData->setAlbumVector(nullptr);
    gameData->setAlbumPicVector(nullptr);
    // The favourites share these with the hot posts and the goods lists; those screens ask
    // again when they next arrive, while a member's favourites must not stay behind.
    gameData->setHotthreadDetailVector(nullptr);
    gameData->setMallProductVector(nullptr);
  }
  clearMemberState();
  saveGameData();
}

void Data::clearMemberState() {
  if (gameData) {
    gameData->setCarList(nullptr);
    gameData->setMykcardVector(nullptr);
  }
  if (auto* locator = AppModelLocator::existing()) locator->clearMemberState();
}

}  // namespace app

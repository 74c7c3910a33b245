#include "app/module/my/RegisterScreen.h"

#include "app/core/UIManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/utils/Singleton.h"

namespace app {

struct RegisterScreen::Single {
  std::shared_ptr<RegisterScreen> panel;
  ~Single() {
    if (panel && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
  }
};

std::shared_ptr<RegisterScreen>& RegisterScreen::single() { return Singleton<Single>::get().panel; }

const std::shared_ptr<RegisterScreen>& RegisterScreen::instance() { return single(); }

RegisterScreen::RegisterScreen() { setName("RegisterScreen"); }

RegisterScreen::~RegisterScreen() = default;

bool RegisterScreen::show([[maybe_unused]] const std::string& text, [[maybe_unused]] const std::string& title,
                          [[maybe_unused]] int gold, [[maybe_unused]] const std::string& key,
                          [[maybe_unused]] const std::string& type, [[maybe_unused]] std::optional<Flags> flags,
                          [[maybe_unused]] Callback okFun, [[maybe_unused]] Callback cancelFunl,
                          [[maybe_unused]] const std::string& textAlign) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<RegisterScreen>();
  if (!GamePopUpManager::isPopUp(panel.get())) UIManager::getInstance().topPopUp(panel);
  return GamePopUpManager::isPopUp(panel.get());
}

}  // namespace app

#include "app/module/my/KRegisterScreen.h"

#include "app/core/UIManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/utils/Singleton.h"

namespace app {

struct KRegisterScreen::Single {
  std::shared_ptr<KRegisterScreen> panel;
  ~Single() {
    if (panel && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
  }
};

std::shared_ptr<KRegisterScreen>& KRegisterScreen::single() { return Singleton<Single>::get().panel; }

const std::shared_ptr<KRegisterScreen>& KRegisterScreen::instance() { return single(); }

KRegisterScreen::KRegisterScreen() { setName("KRegisterScreen"); }

KRegisterScreen::~KRegisterScreen() = default;

bool KRegisterScreen::show([[maybe_unused]] const std::string& text, [[maybe_unused]] const std::string& title,
                           [[maybe_unused]] int gold, [[maybe_unused]] const std::string& key,
                           [[maybe_unused]] const std::string& type, [[maybe_unused]] std::optional<Flags> flags,
                           [[maybe_unused]] Callback okFun, [[maybe_unused]] Callback cancelFunl,
                           [[maybe_unused]] const std::string& textAlign) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<KRegisterScreen>();
  if (!GamePopUpManager::isPopUp(panel.get())) UIManager::getInstance().topPopUp(panel);
  return GamePopUpManager::isPopUp(panel.get());
}

}  // namespace app

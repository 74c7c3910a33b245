#include "app/module/my/ChangePasswordPanel.h"

#include "app/core/UIManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/utils/Singleton.h"

namespace app {

struct ChangePasswordPanel::Single {
  std::shared_ptr<ChangePasswordPanel> panel;
  ~Single() {
    if (panel && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
  }
};

std::shared_ptr<ChangePasswordPanel>& ChangePasswordPanel::single() { return Singleton<Single>::get().panel; }

const std::shared_ptr<ChangePasswordPanel>& ChangePasswordPanel::instance() { return single(); }

ChangePasswordPanel::ChangePasswordPanel() { setName("ChangePasswordPanel"); }

ChangePasswordPanel::~ChangePasswordPanel() = default;

bool ChangePasswordPanel::show([[maybe_unused]] const std::string& text, [[maybe_unused]] const std::string& title,
                               [[maybe_unused]] int gold, [[maybe_unused]] const std::string& key,
                               [[maybe_unused]] const std::string& type, [[maybe_unused]] std::optional<Flags> flags,
                               [[maybe_unused]] Callback okFun, [[maybe_unused]] Callback cancelFunl,
                               [[maybe_unused]] const std::string& textAlign) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<ChangePasswordPanel>();
  if (!GamePopUpManager::isPopUp(panel.get())) UIManager::getInstance().topPopUp(panel);
  return GamePopUpManager::isPopUp(panel.get());
}

}  // namespace app

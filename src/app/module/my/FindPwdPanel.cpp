#include "app/module/my/FindPwdPanel.h"

#include "app/core/UIManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/utils/Singleton.h"

namespace app {

struct FindPwdPanel::Single {
  std::shared_ptr<FindPwdPanel> panel;
  ~Single() {
    if (panel && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
  }
};

std::shared_ptr<FindPwdPanel>& FindPwdPanel::single() { return Singleton<Single>::get().panel; }

const std::shared_ptr<FindPwdPanel>& FindPwdPanel::instance() { return single(); }

FindPwdPanel::FindPwdPanel() { setName("FindPwdPanel"); }

FindPwdPanel::~FindPwdPanel() = default;

bool FindPwdPanel::show([[maybe_unused]] const std::string& title, [[maybe_unused]] Callback okFun,
                        [[maybe_unused]] Callback cancelFun, [[maybe_unused]] const std::string& textAlign,
                        [[maybe_unused]] const platform::runtime::Value& data) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<FindPwdPanel>();
  if (!GamePopUpManager::isPopUp(panel.get())) UIManager::getInstance().topPopUp(panel);
  return GamePopUpManager::isPopUp(panel.get());
}

}  // namespace app

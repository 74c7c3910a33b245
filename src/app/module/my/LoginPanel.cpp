#include "app/module/my/LoginPanel.h"

#include "app/core/UIManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/utils/Singleton.h"

namespace app {

struct LoginPanel::Single {
  std::shared_ptr<LoginPanel> panel;
  ~Single() {
    if (panel && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
  }
};

std::shared_ptr<LoginPanel>& LoginPanel::single() { return Singleton<Single>::get().panel; }

const std::shared_ptr<LoginPanel>& LoginPanel::instance() { return single(); }

LoginPanel::LoginPanel() { setName("LoginPanel"); }

LoginPanel::~LoginPanel() = default;

bool LoginPanel::show([[maybe_unused]] const std::string& title, [[maybe_unused]] Callback okFun,
                      [[maybe_unused]] Callback cancelFun, [[maybe_unused]] const std::string& textAlign,
                      [[maybe_unused]] const platform::runtime::Value& data) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<LoginPanel>();
  if (!GamePopUpManager::isPopUp(panel.get())) UIManager::getInstance().topPopUp(panel);
  return GamePopUpManager::isPopUp(panel.get());
}

void LoginPanel::hid() {
  if (auto& panel = single()) panel->onBackButton();
}

}  // namespace app

#include "app/module/my/BasicInfoPanel.h"

#include "app/core/UIManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/utils/Singleton.h"

namespace app {

struct BasicInfoPanel::Single {
  std::shared_ptr<BasicInfoPanel> panel;
  ~Single() {
    if (panel && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
  }
};

std::shared_ptr<BasicInfoPanel>& BasicInfoPanel::single() { return Singleton<Single>::get().panel; }

const std::shared_ptr<BasicInfoPanel>& BasicInfoPanel::instance() { return single(); }

BasicInfoPanel::BasicInfoPanel() { setName("BasicInfoPanel"); }

BasicInfoPanel::~BasicInfoPanel() = default;

bool BasicInfoPanel::show([[maybe_unused]] const std::string& text, [[maybe_unused]] const std::string& title,
                          [[maybe_unused]] int gold, [[maybe_unused]] const std::string& key,
                          [[maybe_unused]] const std::string& type, [[maybe_unused]] std::optional<Flags> flags,
                          [[maybe_unused]] Callback okFun, [[maybe_unused]] Callback cancelFunl,
                          [[maybe_unused]] const std::string& textAlign) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<BasicInfoPanel>();
  if (!GamePopUpManager::isPopUp(panel.get())) UIManager::getInstance().topPopUp(panel);
  return GamePopUpManager::isPopUp(panel.get());
}

}  // namespace app

#include "app/module/my/MyPhonePanel.h"

#include "app/core/UIManager.h"
#include "app/expand/GamePopUpManager.h"
#include "app/utils/Singleton.h"

namespace app {

struct MyPhonePanel::Single {
  std::shared_ptr<MyPhonePanel> panel;
  ~Single() {
    if (panel && GamePopUpManager::isPopUp(panel.get())) GamePopUpManager::removePopUp(panel.get());
  }
};

std::shared_ptr<MyPhonePanel>& MyPhonePanel::single() { return Singleton<Single>::get().panel; }

const std::shared_ptr<MyPhonePanel>& MyPhonePanel::instance() { return single(); }

MyPhonePanel::MyPhonePanel() { setName("MyPhonePanel"); }

MyPhonePanel::~MyPhonePanel() = default;

bool MyPhonePanel::show([[maybe_unused]] const std::string& text, [[maybe_unused]] const std::string& title,
                        [[maybe_unused]] int gold, [[maybe_unused]] const std::string& key,
                        [[maybe_unused]] const std::string& type, [[maybe_unused]] std::optional<Flags> flags,
                        [[maybe_unused]] Callback okFun, [[maybe_unused]] Callback cancelFunl,
                        [[maybe_unused]] const std::string& textAlign,
                        [[maybe_unused]] const platform::runtime::Value& data) {
  auto& panel = single();
  if (!panel) panel = std::make_shared<MyPhonePanel>();
  if (!GamePopUpManager::isPopUp(panel.get())) UIManager::getInstance().topPopUp(panel);
  return GamePopUpManager::isPopUp(panel.get());
}

}  // namespace app

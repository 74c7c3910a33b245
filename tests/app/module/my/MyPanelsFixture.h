#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../news/NewsFixture.h"
#include "app/core/AppConfig.h"
#include "app/expand/BottomTip.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/TopHeader.h"
#include "app/model/RoleVO.h"
#include "app/utils/LocalStoreManager.h"
#include "platform/runtime/KeyboardEvent.h"

namespace app::testing {

// The whole app started on the fakes with the news home on show (the "my" tab never
// shown, so its own configuration is not installed), a member logged in, and the
// ways a member meets a panel: taps on what is visible, the back key, a tap beside it.
class MyPanelsFixture : public NewsFixture {
 protected:
  void SetUp() override {
    NewsFixture::SetUp();
    startOnNewsHome();
    logIn("42", "k9", "老司机");
  }

  void logIn(const std::string& uid, const std::string& passKey, const std::string& name) {
    store().setUid(platform::runtime::Value(uid));
    store().setPassKey(platform::runtime::Value(passKey));
    store().setRoleVO(RoleVO::getInstanceByObject(
        platform::runtime::Value::object({{"uid", platform::runtime::Value(uid)}, {"username", platform::runtime::Value(name)}})));
  }

  // Taps the centre of what the member sees of `object`.
  void tapOn(const platform::display::DisplayObject& object) {
    const auto bounds = object.getBounds(stage());
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }
  // A tap on the dimmed area beside the panel, above it.
  void tapBeside() { tap(5, 5); }
  void backKey() {
    platform::runtime::KeyboardEvent event(platform::runtime::KeyboardEvent::KEY_DOWN,
                                           platform::runtime::KeyboardEvent::BACK);
    rt->application.dispatchEvent(event);
    settle(100);
  }

  static bool isOpen(const platform::display::DisplayObject* panel) {
    return panel && GamePopUpManager::isPopUp(panel) && panel->stage();
  }
  // The text of the bottom notice while it is shown, else the empty text.
  static std::string notice() {
    const auto& tip = BottomTip::instance();
    return tip && tip->visible() && tip->parent() ? tip->label()->text() : std::string();
  }
  // The club-server requests of one action, in order.
  std::vector<platform::runtime::Value> sentOf(const std::string& action) const {
    std::vector<platform::runtime::Value> out;
    for (const auto& sent : rt->http.requests())
      if (sent.request.url.find("index.php") != std::string::npos && actionOf(sent) == action)
        out.push_back(body(sent));
    return out;
  }
  static platform::runtime::Value savedCopy() {
    return LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, AppConfig::LOGIN);
  }
  static std::string language(const char* id) { return AssetsManager::getInstance().getLanguage(id); }
};

}  // namespace app::testing

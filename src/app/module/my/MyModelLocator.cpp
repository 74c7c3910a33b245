#include "app/module/my/MyModelLocator.h"

#include <memory>
#include <string>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/BottomTip.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/IBasePopUpContentManager.h"
#include "app/module/my/LoginPanel.h"
#include "app/event/UserInfoEvent.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/base/Value.h"

namespace app {
namespace {

using platform::runtime::Value;

// A saved session field as the check sends it: its text, "" when it is missing.
std::string savedText(const Value& saved, std::string_view key) {
  const Value v = saved.get(key);
  if (v.isNullish()) return {};
  return v.isString() ? v.asString() : v.toString();
}

}  // namespace

MyModelLocator& MyModelLocator::getInstance() { return Singleton<MyModelLocator>::get(); }
MyModelLocator::MyModelLocator() { Singleton<MyModelLocator>::claim(this); }
MyModelLocator::~MyModelLocator() { Singleton<MyModelLocator>::release(this); }

void MyModelLocator::login() {
  if (isFirstLogin) return;
  isFirstLogin = true;
  const Value saved = Data::readSavedCopy();
  if (!saved.isObject()) return;
  // A copy without a session (nobody logged in, the member logged out, or a key the
  // credential store could not keep) has nothing to check: asking would only bring back
  // "needlogin" and its expired-login notice.
  const std::string uid = savedText(saved, "uid");
  const std::string passKey = savedText(saved, "passKey");
  if (uid.empty() || passKey.empty()) return;
  Value request = Value::object();
  request.set("uid", uid);
  request.set("passkey", passKey);
  MvcEventDispatcher::dispatch(std::make_shared<UserInfoEvent>(UserInfoEvent::CHACKING_EVENT, request));
}

void MyModelLocator::showLoginPanel() {
  const auto& panel = LoginPanel::instance();
  const bool loginOnShow = panel && GamePopUpManager::isPopUp(panel.get());
  const auto& top = UIManager::getInstance().topPopUpContentManager();
  if (!loginOnShow && top && top->hasContent()) top->close();
  if (!LoginPanel::show()) BottomTip::show(std::string(kLoginPanelRefused));
}

}  // namespace app

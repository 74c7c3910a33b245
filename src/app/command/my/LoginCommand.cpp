/*
 * Sends the login form together with the device token, then turns a usable reply into the current
 * session. The steps after storeSession rely on it having accepted the reply, so a refusal there
 * ends the handling early.
 */
#include "app/command/my/LoginCommand.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BottomTip.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/module/my/LoginPanel.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void LoginCommand::execute() {
  Value request = event && event->data().isObject() ? event->data() : Value::object();
  // The device token travels with the login so that the server can address this device.
  Data::getInstance().appData.appToken().forEach([&](const std::string& key, const Value& v) { request.set(key, v); });
  // Kept for result(), which runs on the reply; a `back` that is no function is ignored, and the
  // my screen opens instead.
  if (const Value back = request.get("back"); back.isFunction()) back_ = back;
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), request);
}

void LoginCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;  // the server client has shown the server's words
  auto& records = Data::getInstance();
  if (!records.storeSession(data)) {
    BottomTip::show(std::string(kFailedText));
    return;
  }
  // Saving follows storeSession so that the saved copy holds the new login; the repeated action
  // likewise goes out after the session is in place.
  UIManager::getInstance().storeGameData();
  LoginPanel::hid();
  GeneralModelLocator::getInstance().repeatReqeustAction();
  BottomTip::show(std::string(kLoggedInText));
  if (back_.isFunction())
    back_({});
  else
    UIManager::getInstance().showScreen(ScreenName::MY_SCREEN);
}

}  // namespace app

/*
 * Sends a sign-up and, once the server takes it, leads the member back to the activities.
 * execute() keeps the request's `back` callback in a member so that result() can run it when the
 * reply comes.
 */
#include "app/command/interactive/AddActivityCommand.h"

#include "app/command/interactive/DriverActivityCommand.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BottomTip.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void AddActivityCommand::execute() {
  const Value data = event ? event->data() : Value();
  back_ = data.get("back");
  // A missing event or data that is not an object is sent as an empty object, so the request
  // carries an object in either case.
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                data.isObject() ? data : Value::object());
}

void AddActivityCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) {
    // The form stays open with what was typed.
    if (const Value msg = data.get("error").get("msg"); !msg.isNullish() && !msg.toString().empty())
      BottomTip::show(msg.toString());
    return;
  }
  // A success without `return` is not a sign-up: no notice, no change of screen, and the callback
  // is not run.
  if (!data.has("return")) return;
  BottomTip::show(kTakenNotice);
  // The tab is set before the screen is shown, so the index is already in place when the screen
  // opens.
  InteractiveModelLocator::getInstance().interactiveVO->backIndex = kActivitiesTab;
  UIManager::getInstance().showScreen(ScreenName::INTERACTIVE_SCREEN);
  if (back_.isFunction()) back_.call();
  // Drops this command's hold on the callback, so a later result() could not run it a second time.
  back_ = Value();
  DriverActivityCommand::requestAgain();
}

}  // namespace app

/*
 * Sends the activation request and, when it succeeds, runs a notice, the card screen's return step
 * and a new list request in that order.
 */
#include "app/command/app/kcard/KCardActiveCommand.h"

#include "app/expand/BottomTip.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/net/Service.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app {

using platform::runtime::Value;

void KCardActiveCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : Value());
}

void KCardActiveCommand::result(bool isSuccessful, const Value&) {
  if (!isSuccessful) return;
  BottomTip::show("激活成功");
  // The screen is held weakly: once it is gone, lock() gives null and just this step is skipped,
  // while the list is still asked for.
  if (auto screen = AppModelLocator::getInstance().kCardScreen.lock()) screen->applyBackHandler();
  MvcEventDispatcher::dispatch(std::make_shared<KCardEvent>(KCardEvent::INDEX_EVENT));
}

}  // namespace app

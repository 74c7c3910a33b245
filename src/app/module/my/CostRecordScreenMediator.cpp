/*
 * Binds the page to gameData's accountLogVO and then dispatches LOG_ACCOUNT_EVENT, so the binding
 * is in place before the request goes out.
 */
#include "app/module/my/CostRecordScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/AccountEvent.h"
#include "app/model/GameData.h"
#include "app/module/my/CostRecordScreen.h"

namespace app {

std::shared_ptr<CostRecordScreen> CostRecordScreenMediator::view() const {
  return std::dynamic_pointer_cast<CostRecordScreen>(viewComponent());
}

void CostRecordScreenMediator::init(platform::display::Event&) {
  if (!view()) return;
  bindSetter(
      [this](const Value& v) {
        // Looked up on each call, so a value that arrives without a page is dropped.
        if (auto page = view()) page->setAccountLogVO(v);
      },
      Data::getInstance().gameData, "accountLogVO");
  dispatch(std::make_shared<AccountEvent>(AccountEvent::LOG_ACCOUNT_EVENT));
}

}  // namespace app

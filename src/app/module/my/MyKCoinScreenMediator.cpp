/*
 * Feeds the balance tab from the stored "myaccount" value, both through a binding and by one
 * direct call on arrival.
 */
#include "app/module/my/MyKCoinScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/AccountEvent.h"
#include "app/model/GameData.h"
#include "app/module/my/MyKCoinScreen.h"

namespace app {

std::shared_ptr<MyKCoinScreen> MyKCoinScreenMediator::view() const {
  return std::dynamic_pointer_cast<MyKCoinScreen>(viewComponent());
}

void MyKCoinScreenMediator::init(platform::display::Event&) {
  if (!view()) return;
  const auto& store = Data::getInstance().gameData;
  // Looks the page up on each call instead of holding it, so a change without a view does nothing.
  auto setter = [this](const Value& v) {
    if (auto page = view()) page->setMyaccount(v);
  };
  bindSetter(setter, store, "myaccount");
  dispatch(std::make_shared<AccountEvent>(AccountEvent::MY_ACCOUNT_EVENT));
  setter(store->getProperty("myaccount"));
}

}  // namespace app

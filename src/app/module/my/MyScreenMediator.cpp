/*
 * Passes the store's member record to the screen through one setter, which is both bound to the
 * property and called once with the current value.
 */
#include "app/module/my/MyScreenMediator.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/module/my/MyScreen.h"

namespace app {

std::shared_ptr<MyScreen> MyScreenMediator::view() const {
  return std::dynamic_pointer_cast<MyScreen>(viewComponent());
}

void MyScreenMediator::init(platform::display::Event&) {
  if (!view()) return;
  const auto& store = Data::getInstance().gameData;
  auto setter = [this](const Value& v) {
    // The view is looked up on each call, so a record that arrives without one is ignored.
    if (auto screen = view()) screen->setRoleVO(v);
  };
  bindSetter(setter, store, "roleVO");
  setter(store->getProperty("roleVO"));
}

}  // namespace app

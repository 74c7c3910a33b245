/*
 * Connects the cart screen to the data store and to the taps on its buttons. init binds the
 * store's cart property to showCart, then sends the request for the cart, and listen adds the
 * button handlers. destroy takes the handlers off again before the base class cleans up.
 */
#include "app/module/interactive/ShoppingCartScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/model/GameData.h"
#include "app/module/interactive/ShoppingCartBottom.h"
#include "app/module/interactive/ShoppingCartScreen.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kCartVector = "mallShoppingCartVector";
}  // namespace

ShoppingCartScreenMediator::~ShoppingCartScreenMediator() = default;

// Null when there is no view component or it is of another type; the callers check for that.
std::shared_ptr<ShoppingCartScreen> ShoppingCartScreenMediator::view() const {
  return std::dynamic_pointer_cast<ShoppingCartScreen>(viewComponent());
}

void ShoppingCartScreenMediator::init(display::Event&) {
  auto screen = view();
  // The buttons exist only once the screen's initialize has run, and listen uses them unchecked.
  if (!screen || !screen->okBtn()) return;
  auto& store = *Data::getInstance().gameData;
  // A cart that an order or a deletion emptied while the screen was away shows empty at
  // once, so that no line of it can be counted into a new order before the reply.
  if (!store.mallShoppingCartVector()) screen->showCart(Value::null());
  // Bound before the request goes out, so that the reply finds the setter in place. The view is
  // looked up on each call instead of being held by the callback.
  bindSetter(
      [this](const Value& v) {
        if (auto s = view()) s->showCart(v);
      },
      Data::getInstance().gameData, kCartVector);
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::MALL_LIST_CART_EVENT));
  listen(true);
}

void ShoppingCartScreenMediator::listen(bool on) {
  auto screen = view();
  // Repeated calls with the same state do nothing, so a handler is not added twice.
  if (!screen || on == listening_) return;
  listening_ = on;
  auto& submit = *screen->shoppingCartBottom()->_submitBtn();
  if (on) {
    screen->okBtn()->addEventListener(display::Event::TRIGGERED, this, &ShoppingCartScreenMediator::onMode);
    // Both buttons share one handler, as switchMode flips whichever mode is current.
    screen->editBtn()->addEventListener(display::Event::TRIGGERED, this, &ShoppingCartScreenMediator::onMode);
    submit.addEventListener(display::Event::TRIGGERED, this, &ShoppingCartScreenMediator::onSubmit);
  } else {
    screen->okBtn()->removeEventListener(display::Event::TRIGGERED, this, &ShoppingCartScreenMediator::onMode);
    screen->editBtn()->removeEventListener(display::Event::TRIGGERED, this, &ShoppingCartScreenMediator::onMode);
    submit.removeEventListener(display::Event::TRIGGERED, this, &ShoppingCartScreenMediator::onSubmit);
  }
}

void ShoppingCartScreenMediator::onMode(display::Event&) {
  if (auto screen = view()) screen->switchMode();
}

void ShoppingCartScreenMediator::onSubmit(display::Event&) {
  UIManager::getInstance().showScreen(ScreenName::CLOSE_ACCOUNT_SCREEN);
}

void ShoppingCartScreenMediator::destroy() {
  // Comes before the base call, because listen still needs the view to reach the buttons.
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app

/*
 * Ties the basic-information page to the model and the cart. init binds the product record to the
 * page's showDetail before it dispatches the request for the goods id, so a record that arrives
 * later reaches the page through the binding. The cart button's handler dispatches the chosen
 * quantity with a callback that opens the cart. listening_ keeps the button to a single listener
 * however often init runs, until stopListening takes it off.
 */
#include "app/module/interactive/ProductDetailScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallProductDetailVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/ProductDetailScreen.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"
#include "platform/controls/NumericStepper.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kDetailProperty = "mallProductDetailVO";
}  // namespace

std::shared_ptr<ProductDetailScreen> ProductDetailScreenMediator::view() const {
  return std::dynamic_pointer_cast<ProductDetailScreen>(viewComponent());
}

void ProductDetailScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page) return;
  bindSetter(
      [this](const Value& v) {
        // The page is looked up at each call rather than captured, so a value that comes when
        // there is no page is dropped.
        if (auto screen = view()) screen->showDetail(v.as<MallProductDetailVO>());
      },
      Data::getInstance().gameData, kDetailProperty);
  const auto fid = InteractiveModelLocator::getInstance().interactiveVO->fid;
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::MALL_DETAIL_EVENT, Value::object({{"pid", fid}})));
  if (!listening_) {
    listening_ = true;
    page->addChatBtn()->addEventListener(display::Event::TRIGGERED, this, &ProductDetailScreenMediator::onAddToCart);
  }
}

void ProductDetailScreenMediator::onAddToCart(display::Event&) {
  auto page = view();
  if (!page) return;
  auto& locator = InteractiveModelLocator::getInstance();
  // The cart's back button returns here.
  locator.mallCartBack = 0;
  // Captures nothing, so it can still run after this mediator is gone.
  auto openCart = Value::function([](std::span<const Value>) {
    UIManager::getInstance().showScreen(ScreenName::SHOPPING_CART_SCREEN);
    return Value();
  });
  // The conversion drops a fraction: 2.9 would be ordered as 2.
  const int number = int(page->numericStepper()->value());
  dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::MALL_ADD_TO_CART_EVENT,
      Value::object({{"pid", locator.interactiveVO->fid}, {"number", number}, {"attr_id", 0}, {"callback", openCart}})));
}

void ProductDetailScreenMediator::stopListening() {
  if (!listening_) return;
  // Cleared before the page is looked up, so a later init registers again even if the page is
  // already gone.
  listening_ = false;
  if (auto page = view())
    page->addChatBtn()->removeEventListener(display::Event::TRIGGERED, this, &ProductDetailScreenMediator::onAddToCart);
}

void ProductDetailScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app

/*
 * Connects the checkout screen to the address data and to the event bus. init() shows the cart
 * figures, binds the address vector to the card, requests the addresses and attaches the submit
 * listener; destroy() detaches it. The checks and the pending state stay in the screen, which gets
 * only a way to dispatch.
 */
#include "app/module/interactive/CloseAccountScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/FlowEvent.h"
#include "app/model/GameData.h"
#include "app/module/interactive/CloseAccountScreen.h"
#include "app/module/interactive/CloseAccountTopSprite.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kFlowVector = "myFlowVector";
}  // namespace

CloseAccountScreenMediator::~CloseAccountScreenMediator() = default;

std::shared_ptr<CloseAccountScreen> CloseAccountScreenMediator::view() const {
  return std::dynamic_pointer_cast<CloseAccountScreen>(viewComponent());
}

void CloseAccountScreenMediator::init(display::Event&) {
  auto screen = view();
  // The button and the card are made in the screen's initialize(), so a missing button means the
  // card cannot be bound yet either.
  if (!screen || !screen->submitBtn()) return;
  screen->showTotals();
  bindSetter(
      [this](const Value& v) {
        if (auto s = view()) s->topSprite()->setFlows(v);
      },
      Data::getInstance().gameData, kFlowVector);
  dispatch(std::make_shared<FlowEvent>(FlowEvent::CONSIGNEE_EVENT));
  listen(true);
}

void CloseAccountScreenMediator::listen(bool on) {
  auto screen = view();
  if (!screen || on == listening_) return;
  listening_ = on;
  screen->submitBtn()->listen(on, display::Event::TRIGGERED, this, &CloseAccountScreenMediator::onSubmit);
}

void CloseAccountScreenMediator::onSubmit(display::Event&) {
  // submit() calls this function before it returns and does not store it, so capturing `this` does
  // not outlive the mediator.
  if (auto screen = view()) screen->submit([this](const std::shared_ptr<GameEvent>& event) { dispatch(event); });
}

void CloseAccountScreenMediator::destroy() {
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app

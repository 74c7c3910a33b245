/*
 * Connects the panel's submit button to the registration event. init removes an earlier listener
 * before it adds one, so a repeated init does not send the form twice for one tap. The button is
 * remembered weakly, which lets destroy unhook it without asking for the view.
 */
#include "app/module/my/RegisterScreenMediator.h"

#include "app/event/UserInfoEvent.h"
#include "app/module/my/RegisterScreen.h"

namespace app {

namespace display = platform::display;

RegisterScreenMediator::~RegisterScreenMediator() = default;

std::shared_ptr<RegisterScreen> RegisterScreenMediator::view() const {
  return std::dynamic_pointer_cast<RegisterScreen>(viewComponent());
}

void RegisterScreenMediator::init(display::Event&) {
  auto panel = view();
  if (!panel) return;
  stopListening();
  panel->submitButton()->addEventListener(display::Event::TRIGGERED, this, &RegisterScreenMediator::onSubmit);
  submit_ = panel->submitButton();
}

void RegisterScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

// Can be called at any time: with no button remembered, or one already gone, lock gives null and
// nothing is removed.
void RegisterScreenMediator::stopListening() {
  if (auto submit = submit_.lock())
    submit->removeEventListener(display::Event::TRIGGERED, this, &RegisterScreenMediator::onSubmit);
  submit_.reset();
}

void RegisterScreenMediator::onSubmit(display::Event&) {
  auto panel = view();
  if (!panel || !panel->termsCheck()->isSelected()) return;
  dispatch(std::make_shared<UserInfoEvent>(UserInfoEvent::REGISTE_EVENT, panel->formData()));
}

}  // namespace app

#include "app/module/my/ChangePasswordPanelMediator.h"

#include "app/event/UserInfoEvent.h"
#include "app/expand/BottomTip.h"
#include "app/module/my/ChangePasswordPanel.h"
#include "platform/base/Lifetime.h"

namespace app {

namespace display = platform::display;

ChangePasswordPanelMediator::~ChangePasswordPanelMediator() = default;

std::shared_ptr<ChangePasswordPanel> ChangePasswordPanelMediator::view() const {
  return std::dynamic_pointer_cast<ChangePasswordPanel>(viewComponent());
}

void ChangePasswordPanelMediator::init(display::Event&) {
  auto panel = view();
  if (!panel) return;
  // init runs at every arrival: listening once keeps one request per tap.
  stopListening();
  panel->okbtn()->addEventListener(display::Event::TRIGGERED, this, &ChangePasswordPanelMediator::onOk);
  okbtn_ = panel->okbtn();
}

void ChangePasswordPanelMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

void ChangePasswordPanelMediator::stopListening() {
  if (auto button = okbtn_.lock())
    button->removeEventListener(display::Event::TRIGGERED, this, &ChangePasswordPanelMediator::onOk);
  okbtn_.reset();
}

void ChangePasswordPanelMediator::onOk(display::Event&) {
  auto panel = view();
  if (!panel) return;
  const std::string& newPassword = panel->newPassword()->text();
  const std::string& confirmation = panel->newPasswordOk()->text();
  if (newPassword != confirmation) {
    BottomTip::show(kMismatchNotice);
    return;
  }
  // Empty fields are the server's to judge: they go as empty texts.
  const Value fields = Value::object({{"oldpassword", Value(panel->olderPassword()->text())},
                                      {"newpassword", Value(newPassword)},
                                      {"newpassword2", Value(confirmation)}});
  // The command may answer after the panel is gone: the closure holds it weakly.
  auto close = [raw = panel.get()](std::span<const Value>) {
    raw->backfun();
    return Value();
  };
  const Value back = Value::function(platform::base::guard(std::weak_ptr<ChangePasswordPanel>(panel), close));
  dispatch(std::make_shared<UserInfoEvent>(UserInfoEvent::EDITPWD_EVENT,
                                           Value::object({{"data", fields}, {"back", back}})));
}

}  // namespace app

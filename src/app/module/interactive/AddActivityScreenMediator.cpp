#include "app/module/interactive/AddActivityScreenMediator.h"

#include <span>

#include "app/event/CommunityEvent.h"
#include "app/expand/BottomTip.h"
#include "app/module/interactive/AddActivityScreen.h"
#include "app/net/Service.h"
#include "app/net/ServiceList.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

AddActivityScreenMediator::~AddActivityScreenMediator() = default;

std::shared_ptr<AddActivityScreen> AddActivityScreenMediator::view() const {
  return std::dynamic_pointer_cast<AddActivityScreen>(viewComponent());
}

void AddActivityScreenMediator::init(display::Event&) {
  auto panel = view();
  if (!panel) return;
  // init runs at every arrival: listening once keeps one sign-up per tap.
  stopListening();
  panel->_okbtn->addEventListener(display::Event::TRIGGERED, this, &AddActivityScreenMediator::onJoin);
  okbtn_ = panel->_okbtn;
}

void AddActivityScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

void AddActivityScreenMediator::stopListening() {
  if (auto button = okbtn_.lock())
    button->removeEventListener(display::Event::TRIGGERED, this, &AddActivityScreenMediator::onJoin);
  okbtn_.reset();
}

void AddActivityScreenMediator::onJoin(display::Event&) {
  auto panel = view();
  if (!panel) return;
  // The busy overlay lifts after its time-out while the sign-up may still be on its way;
  // a second send would replace it and sign the member up twice.
  if (Service::getInstance(ServiceList::ADD_ACTIVITY).isPending()) return;
  Value userfield = Value::array();
  for (const auto& entry : panel->updatArr) {
    // Exactly empty fails; blanks are an answer. What was typed stays in the form.
    if (entry.value->text().empty()) {
      BottomTip::show(kEmptyNotice);
      return;
    }
    userfield.push(Value::object({{"userfield", Value(entry.key)}, {"value", Value(entry.value->text())}}));
  }
  // The reply may come after the form was closed and opened for another activity: only
  // the opening that sent it is closed.
  const auto opening = panel->opening();
  auto close = [weak = std::weak_ptr<AddActivityScreen>(panel), opening](std::span<const Value>) {
    auto form = weak.lock();
    if (form && form->opening() == opening) form->onCancelClick();
    return Value();
  };
  dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::ADD_ACTIVITY_EVENT, Value::object({{"tid", panel->tid},
                                                         {"message", Value(panel->stateText->text())},
                                                         {"userfield", userfield},
                                                         {"back", Value::function(close)}})));
}

}  // namespace app

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "app/expand/VoCollection.h"
#include "app/utils/TypedList.h"
#include "platform/base/Value.h"
#include "platform/controls/ListCollection.h"

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace app {
class GeneralEvent;
}  // namespace app

// What the two booking mediators (test drive, maintenance) share in answering their forms.
namespace app::booking {

// The entries of a lookup's answer for a picker; none when the answer holds none.
template <class T>
std::shared_ptr<platform::controls::ListCollection> collectionFrom(const platform::runtime::Value& value) {
  auto list = TypedList<T>::from(value);
  return list && !list->empty() ? collectionOf(list) : nullptr;
}

// Turns the tab screen holding the form, if any, to the member's bookings.
void showBookings(platform::display::DisplayObject& form);

// Keeps the asked level and parent in the general locator, where the answer is read by, and
// makes the event that looks up that level's districts.
std::shared_ptr<GeneralEvent> districtsEvent(int level, const platform::runtime::Value& upid);

// Sends a checked form's request once: the form is marked sending until the server answers;
// "endList" frees it again, "back" also turns its tab screen to the member's bookings. The
// form, not the mediator, hears the end: the member may leave the tab before the answer.
template <class Form>
void submit(const std::shared_ptr<Form>& form, const std::function<void(platform::runtime::Value)>& send) {
  using platform::runtime::Value;
  if (!form || form->isSending() || !form->check()) return;
  form->setSending(true);
  const std::weak_ptr<Form> held = form;
  auto ended = Value::function([held](std::span<const Value>) {
    if (auto f = held.lock()) f->setSending(false);
    return Value();
  });
  auto back = Value::function([held](std::span<const Value>) {
    if (auto f = held.lock()) {
      f->setSending(false);
      showBookings(*f);
    }
    return Value();
  });
  Value request = form->requestObj();
  request.set("back", back);
  request.set("endList", ended);
  send(std::move(request));
}

}  // namespace app::booking

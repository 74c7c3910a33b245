#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace app {

// What a request carries for the device alone, beside its body: the server client
// lifts it out of the request object once, when it sends, keeps it with the channel's
// request, and the reply path reads it from there. None of it goes on the wire.
//
// Callers put these under their keys in the request object, since that object is all
// an event carries from a mediator through its command to the server client.
struct RequestOptions {
  using Value = platform::runtime::Value;

  static constexpr std::string_view kEndListKey = "endList";
  static constexpr std::string_view kTimeOutFunKey = "timeOutFun";
  static constexpr std::string_view kScreenKey = "screen";

  // The paged list's function told that its page ended without rows, endList(true);
  // undefined when the request is no list's. Kept as the list's own function value:
  // its identity tells the same request object sent again.
  Value endList;
  // The screen's re-apply functions the network probe runs when it finds the network
  // down: the mediator's own array, which bindings made after the send still join.
  // Empty when the request carried no such key.
  std::optional<Value> timeOutFun;
  // The screen that asked, named in the diagnostics line; empty when not lifted.
  std::optional<std::string> screen;

  // The options of `data`, taken out as sending always has: `timeOutFun` leaves the
  // object; `screen` leaves it only when `namesScreen` (a debug run, the only kind
  // whose mediators add it), since elsewhere a "screen" is a field for the server;
  // `endList` stays, as a function never reaches the wire. A non-object has none.
  static RequestOptions liftFrom(Value& data, bool namesScreen);
};

}  // namespace app

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/NativeObject.h"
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
  static constexpr std::string_view kAskedByKey = "askedBy";
  static constexpr std::string_view kNetErrorKey = "netError";

  // Who asked: the screen whose mediator sent the event, and the event's type. It rides
  // in the request object as a native value, which has no JSON form: it never reaches
  // the wire and stays in the object, so every command of one event sees it.
  struct AskedBy : platform::base::NativeObject {
    AskedBy(std::string screenName, std::string type) : screen(std::move(screenName)), eventType(std::move(type)) {}
    std::string screen;
    std::string eventType;
    std::string className() const override { return "AskedBy"; }
  };

  // The paged list's function told that its page ended without rows, endList(true);
  // undefined when the request is no list's. Kept as the list's own function value:
  // its identity tells the same request object sent again.
  Value endList;
  // The screen's re-apply functions the network probe runs when it finds the network
  // down: the mediator's own array, which bindings made after the send still join.
  // Empty when the request carried no such key.
  std::optional<Value> timeOutFun;
  // A function of the asking screen called once when the request fails on the network,
  // so that a screen with nothing to show can say so; undefined when none was given.
  Value netError;
  // The screen that asked, named in the diagnostics line; empty when not lifted.
  std::optional<std::string> screen;

  // The options of `data`, taken out as sending always has: `timeOutFun` leaves the
  // object; `screen` leaves it only when `namesScreen` (a debug run, the only kind
  // whose mediators add it), since elsewhere a "screen" is a field for the server;
  // `endList` stays, as a function never reaches the wire. A non-object has none.
  static RequestOptions liftFrom(Value& data, bool namesScreen);

  // The text that names one request of one screen: the asking screen, the event type
  // and the request's own fields (sorted, numbers and texts alike as text, so the
  // activity tab's "12" and a list's 12 name the same article). What sending adds or
  // takes out (mod, act, the session, picbit, the device-only values) does not count,
  // so the object names the same request before and after it was sent. Empty when
  // the object names no asker.
  static std::string answerKey(const Value& data);
};

}  // namespace app

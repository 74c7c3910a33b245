#pragma once

#include <string>
#include <string_view>

#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"

namespace platform::base {

class EventDispatcher;

// An event travelling through one dispatcher, or bubbling up a display tree.
// Subclasses carry their own fields; the exact class of an event is part of how
// commands are chosen, so each subclass names itself in className().
class Event : public NativeObject {
 public:
  static constexpr std::string_view ADDED = "added";
  static constexpr std::string_view REMOVED = "removed";
  static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
  static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr std::string_view ENTER_FRAME = "enterFrame";
  static constexpr std::string_view RESIZE = "resize";
  static constexpr std::string_view CHANGE = "change";
  static constexpr std::string_view TRIGGERED = "triggered";
  static constexpr std::string_view CLOSE = "close";
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view SELECT = "select";
  static constexpr std::string_view SCROLL = "scroll";
  static constexpr std::string_view CONTEXT3D_CREATE = "context3DCreate";
  static constexpr std::string_view ROOT_CREATED = "rootCreated";

  explicit Event(std::string type, bool bubbles = false, Value data = {});
  ~Event() override = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  const Value& data() const { return data_; }
  void setData(Value data) { data_ = std::move(data); }

  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  void stopPropagation() { stopsPropagation_ = true; }
  void stopImmediatePropagation() {
    stopsPropagation_ = true;
    stopsImmediately_ = true;
  }
  bool isPropagationStopped() const { return stopsPropagation_; }
  void preventDefault() { defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }

  std::string className() const override { return "Event"; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  Value data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopsPropagation_ = false;
  bool stopsImmediately_ = false;
  bool defaultPrevented_ = false;
};

}  // namespace platform::base

// The display layer knows them by these names.
namespace platform::display {
using base::Event;
}  // namespace platform::display

#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the car encyclopedia.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class WikiEvent : public GameEvent {
 public:
  static constexpr std::string_view INDEX_EVENT = "INDEX_EVENT";
  static constexpr std::string_view CATEGORY_EVENT = "CATEGORY_EVENT";
  static constexpr std::string_view DOC_EVENT = "DOC_EVENT";
  static constexpr std::string_view IMAGE_EVENT = "IMAGE_EVENT";
  static constexpr std::string_view IMAGE_VIEW_EVENT = "IMAGE_VIEW_EVENT";
  static constexpr std::string_view CREATE_EVENT = "CREATE_EVENT";
  static constexpr std::string_view SEARCH_EVENT = "SEARCH_EVENT";
  static constexpr std::string_view LISTS_EVENT = "LISTS_EVENT";

  explicit WikiEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "WikiEvent"; }
};

}  // namespace app

#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the news.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class NewsEvent : public GameEvent {
 public:
  static constexpr std::string_view NEWS_OFFICIAL_EVENT = "NEWS_OFFICIAL_EVENT";
  // One pair with the official list: one event runs both the list and the carousel commands.
  static constexpr std::string_view NEWS_RECOMMEND_EVENT = "NEWS_OFFICIAL_EVENT";
  static constexpr std::string_view NEWS_ACTIVITY_EVENT = "NEWS_ACTIVITY_EVENT";
  static constexpr std::string_view NEWS_LIST_EVENT = "NEWS_LIST_EVENT";
  static constexpr std::string_view NEWS_DETAIL_EVENT = "NEWS_DETAIL_EVENT";

  explicit NewsEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "NewsEvent"; }
};

}  // namespace app

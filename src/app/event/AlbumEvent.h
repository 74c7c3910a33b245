#pragma once

#include <string_view>

#include "app/event/GameEvent.h"

namespace app {

// The command events of the member's photo albums.
// The exact class is half of the key a command is mapped under, so a type value
// shared with another event class still runs only this class's commands.
class AlbumEvent : public GameEvent {
 public:
  static constexpr std::string_view INDEX_EVENT = "INDEX_EVENT";
  static constexpr std::string_view LISTS_EVENT = "LISTS_EVENT";
  static constexpr std::string_view ADD_PIC_EVENT = "ADD_PIC_EVENT";
  static constexpr std::string_view CREATE_ALBUM_EVENT = "CREATE_ALBUM_EVENT";
  static constexpr std::string_view EDITE_ALBUM_EVENT = "EDITE_ALBUM_EVENT";
  static constexpr std::string_view DEL_PIC_EVENT = "DEL_PIC_EVENT";
  static constexpr std::string_view DELETE_ALBUM_EVENT = "DELETE_ALBUM_EVENT";
  static constexpr std::string_view SET_PIC_EVENT = "SET_PIC_EVENT";

  explicit AlbumEvent(std::string_view type = {}, Value data = nullptr);

  std::string className() const override { return "AlbumEvent"; }
};

}  // namespace app

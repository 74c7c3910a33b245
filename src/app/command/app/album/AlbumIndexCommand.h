#pragma once

#include <memory>
#include <string>

#include "app/event/AlbumEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "album/index" (`page`, `num`): the member's albums; a reply with `array` replaces
// GameData.albumVector (an empty list for an empty or null array); any other reply changes nothing.
class AlbumIndexCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ALBUM_INDEX;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "AlbumIndexCommand"; }

  std::shared_ptr<AlbumEvent> event;
};

}  // namespace app

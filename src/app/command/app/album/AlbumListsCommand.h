#pragma once

#include <memory>
#include <string>

#include "app/event/AlbumEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "album/lists" (`albumid`, `page`, `num`): one page of an album's pictures; a reply with
// `array` replaces GameData.albumPicVector. A picture the reply gives without its album is
// the asked album's, so that the picture list can tell which album a reply belongs to.
class AlbumListsCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ALBUM_LISTS;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "AlbumListsCommand"; }

  std::shared_ptr<AlbumEvent> event;
};

}  // namespace app

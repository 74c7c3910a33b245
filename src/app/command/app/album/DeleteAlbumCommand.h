#pragma once

#include <memory>
#include <string>

#include "app/event/AlbumEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "album/delalbum" (`albumid`): deletes an album. On success the reply's `return` is shown
// and the my-albums tab goes back to its album list, which asks for its page again.
class DeleteAlbumCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ALBUM_DELETE_ALBUM;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DeleteAlbumCommand"; }

  std::shared_ptr<AlbumEvent> event;
};

}  // namespace app

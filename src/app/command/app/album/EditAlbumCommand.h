#pragma once

#include <memory>
#include <string>

#include "app/event/AlbumEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "album/editealbum" (`albumname`, `depict`, `albumid`, `friend`): changes an album. On
// success as a create: the notice, the sent values into AppModelLocator.currentAlbum and the
// albums asked again half a second later.
class EditAlbumCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ALBUM_EDITE_ALBUM;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "EditAlbumCommand"; }

  std::shared_ptr<AlbumEvent> event;
};

}  // namespace app

#pragma once

#include <memory>
#include <string>

#include "app/event/AlbumEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "album/create" (`albumname`, `depict`, `friend`): makes an album. On success the reply's
// `return` is shown, the sent values go into AppModelLocator.currentAlbum and the albums are
// asked again (page 1, 100 of them) half a second later.
class CreateAlbumCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ALBUM_CREATE_ALBUM;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CreateAlbumCommand"; }

  std::shared_ptr<AlbumEvent> event;
};

}  // namespace app

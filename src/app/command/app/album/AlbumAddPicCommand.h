#pragma once

#include <memory>
#include <string>

#include "app/event/AlbumEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "album/addpic" (`picbit`, `albumid`): uploads a picture (the service sends the bytes as
// Base64); on success the reply's `return` is shown. Nothing is asked again.
class AlbumAddPicCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ALBUM_ADD_PIC;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "AlbumAddPicCommand"; }

  std::shared_ptr<AlbumEvent> event;
};

}  // namespace app

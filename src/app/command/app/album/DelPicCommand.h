#pragma once

#include <memory>
#include <string>

#include "app/event/AlbumEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "album/delpic" (`picid`, `albumid`, `requestObj`): deletes a picture; on success the
// album's pictures are asked again with `requestObj` (page 1, 100 pictures). No notice.
class DelPicCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ALBUM_DEL_PIC;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DelPicCommand"; }

  std::shared_ptr<AlbumEvent> event;
};

}  // namespace app

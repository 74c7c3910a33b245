#pragma once

#include <memory>
#include <string>

#include "app/event/AlbumEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "album/setpic" (`picid`, `albumid`): makes the picture its album's cover; on success the
// reply's `return` is shown. Nothing is asked again.
class SetPicCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ALBUM_SET_PIC;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "SetPicCommand"; }

  std::shared_ptr<AlbumEvent> event;
};

}  // namespace app

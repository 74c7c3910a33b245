/*
 * Steps that the album commands run once a reply has succeeded: a notice, an update of the open
 * album, and a delayed reload.
 */
#include "app/command/app/album/AlbumReplies.h"

#include <memory>

#include "app/event/AlbumEvent.h"
#include "app/expand/BottomTip.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/display/Juggler.h"

namespace app::album_replies {

using platform::runtime::Value;

// A missing or null `return` shows nothing.
void showReturn(const Value& reply) {
  if (const Value said = reply.get("return"); !said.isNullish()) BottomTip::show(said.toString());
}

// Keys that were not sent leave the album's fields untouched.
void copySentIntoCurrentAlbum(const Value& sent) {
  const auto& album = AppModelLocator::getInstance().currentAlbum;
  if (!album) return;
  if (sent.has("albumname")) album->albumname = sent.get("albumname").toString();
  if (sent.has("depict")) album->depict = sent.get("depict").toString();
  if (sent.has("friend")) album->friend_ = sent.get("friend").toInt32();
}

void reloadAlbumsSoon() {
  auto* juggler = platform::display::Juggler::current();
  // Without a current juggler no reload is scheduled.
  if (!juggler) return;
  juggler->delayCall(
      [] {
        // Captures nothing, so the reload does not depend on the command still being alive.
        MvcEventDispatcher::dispatch(std::make_shared<AlbumEvent>(
            AlbumEvent::INDEX_EVENT, Value::object({{"page", 1}, {"num", kReloadCount}})));
      },
      kReloadDelaySeconds);
}

}  // namespace app::album_replies

/*
 * Sends the deletion, and on success shows the reply's text before switching the album tab back to
 * its list.
 */
#include "app/command/app/album/DeleteAlbumCommand.h"

#include "app/command/app/album/AlbumReplies.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/album/MyphotoScreen.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void DeleteAlbumCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void DeleteAlbumCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  album_replies::showReturn(data);
  // The tab is held weakly; if it no longer exists, the notice is all that happens.
  if (auto tab = AppModelLocator::getInstance().myphotoScreen.lock()) tab->showAlbumList();
}

}  // namespace app

#pragma once

#include "platform/base/Value.h"

namespace app::album_replies {

// The album replies' common steps.

// Shows the reply's `return` text as a bottom notice, when it has one.
void showReturn(const platform::runtime::Value& reply);
// Writes each of `albumname`, `depict` and `friend` that the request held into the
// album the panel was opened for (AppModelLocator.currentAlbum), when there is one.
void copySentIntoCurrentAlbum(const platform::runtime::Value& sent);
// Asks for the member's albums again (page 1, 100 of them) half a second from now,
// on the display's clock, whatever screen is shown then.
void reloadAlbumsSoon();

// How long after a create or an edit the albums are asked again, and how many.
inline constexpr double kReloadDelaySeconds = 0.5;
inline constexpr int kReloadCount = 100;

}  // namespace app::album_replies

#pragma once

#include <QImage>

#include "Painting.h"

namespace assetbuilder {

// The five pages of the first-start guide (page 1 to 5): news, community, mall,
// my car and the membership card, each a phone screen sketch over the club's
// colours with a title and a line of Chinese. The fifth page carries the button
// into the app in the lower middle, where the guide's entry area lies.
// Drawn for 640 x 1136 and laid out in proportion for other sizes.
QImage drawGuidePage(int page, int width, int height, const Fonts& fonts);

}  // namespace assetbuilder

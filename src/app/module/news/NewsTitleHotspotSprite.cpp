/*
 * Configures the shared paged banner with this carousel's height, indicator position and picture
 * renderer.
 */
#include "app/module/news/NewsTitleHotspotSprite.h"

#include "app/module/news/HotspotListItemRenderer.h"

namespace app {

NewsTitleHotspotSprite::NewsTitleHotspotSprite()
    : PagedPictureBanner(HEIGHT, kIndicatorTop, [] { return std::make_shared<HotspotListItemRenderer>(); }, 0) {}

}  // namespace app

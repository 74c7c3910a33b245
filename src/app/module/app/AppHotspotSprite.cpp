/*
 * Builds the advert banner by handing the paged base its sizes and a factory for page renderers.
 */
#include "app/module/app/AppHotspotSprite.h"

#include "app/module/app/AppHotspotListItemRenderer.h"

namespace app {

// The factory makes a new renderer at each call, so no two pages share one.
AppHotspotSprite::AppHotspotSprite()
    : PagedPictureBanner(HEIGHT, kIndicatorTop, [] { return std::make_shared<AppHotspotListItemRenderer>(); }, 1,
                         IndicatorSpacing{kIndicatorGap, kIndicatorPadding}) {}

}  // namespace app

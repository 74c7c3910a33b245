#pragma once

#include <vector>

#include "AtlasPacker.h"
#include "Painting.h"

namespace assetbuilder {

// The sub-pictures of the packaged atlas "uiImg": boxes, rules, placeholders,
// banners and the header buttons' pictograms.
std::vector<Sprite> drawUiImgSprites(const Fonts& fonts);
// The sub-pictures of the packaged atlas "mainIcon": the twenty emoticons and
// the icons of the tabs, feature buttons, entries and rows.
std::vector<Sprite> drawMainIconSprites(const Fonts& fonts);
// The theme's own atlas: the skins of buttons, tabs, rows, inputs, checks,
// radios, page indicators, headers and the page background.
std::vector<Sprite> drawThemeSprites(const Fonts& fonts);

}  // namespace assetbuilder

/*
 * Gives a list row its picture: the loaded texture for the row's loadUrl(), or else a placeholder
 * fixed at construction. Both addImg() and hasLoadedPicture() go through the same lookup, which
 * starts no loading, so they agree on what counts as loaded.
 */
#include "app/expand/LoadImgDefaultListItemRenderer.h"

#include "app/themes/AssetsManager.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace app {
namespace {

std::shared_ptr<platform::display::Texture> loadedPicture(const std::string& url) {
  if (url.empty()) return nullptr;
  // Pictures are looked up by the brief name made from the path; without an asset manager the
  // answer is the same null as for one not loaded yet.
  auto* assets = ResoucesManager::getInstance().assets();
  return assets ? assets->getLoadedTexture(ResoucesManager::getBriefName(url)) : nullptr;
}

}  // namespace

LoadImgDefaultListItemRenderer::LoadImgDefaultListItemRenderer(std::shared_ptr<platform::display::Texture> texture,
                                                               double imgWidth, double imgHeight)
    : _texture(texture ? std::move(texture)
                       : AssetsManager::getInstance().getTexture("uiImg", placeholderName(imgWidth, imgHeight))) {}

LoadImgDefaultListItemRenderer::~LoadImgDefaultListItemRenderer() = default;

const char* LoadImgDefaultListItemRenderer::placeholderName(double imgWidth, double imgHeight) {
  // Width decides first: 99 gives "loadingbg", 100 and 200 "loadingbglist", 400 "loadingbg3".
  // Height matters only above 400, where 199 gives "searchbgimg" and 200 "grussbg". The
  // constructor's default of 0 x 220 gives "loadingbg".
  if (imgWidth < 100) return "loadingbg";
  if (imgWidth <= 200) return "loadingbglist";
  if (imgWidth <= 400) return "loadingbg3";
  return imgHeight < 200 ? "searchbgimg" : "grussbg";
}

void LoadImgDefaultListItemRenderer::addImg() {
  if (!_img) return;
  auto picture = loadedPicture(loadUrl());
  // Setting the placeholder explicitly also clears the picture of an earlier record when the row
  // is given a new one.
  _img->setTexture(picture ? picture : _texture);
}

bool LoadImgDefaultListItemRenderer::hasLoadedPicture() const { return loadedPicture(loadUrl()) != nullptr; }

}  // namespace app

#include "platform/display/TextEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/display/HtmlText.h"

namespace platform::display {
namespace {
TextEngine*& installed() {
  static TextEngine* engine = nullptr;
  return engine;
}
// The largest picture side a text is drawn into, as GPU textures were limited;
// a larger text is drawn at a lower scale instead.
constexpr double kMaxTextureSide = 4096;
}  // namespace

std::shared_ptr<Texture> TextLayout::toTexture(const Rect& area, double scale) const {
  if (area.width <= 0 || area.height <= 0 || !(scale > 0)) return nullptr;
  scale = std::min({scale, kMaxTextureSide / area.width, kMaxTextureSide / area.height});
  Bitmap bitmap(int(std::ceil(area.width * scale)), int(std::ceil(area.height * scale)));
  render(bitmap, scale, {area.x, area.y});
  return Texture::fromBitmap(std::move(bitmap), scale);
}

std::shared_ptr<const TextLayout> TextEngine::layoutPlain(std::string_view utf8, const TextFormat& format,
                                                          const LayoutOptions& options) {
  return layout(HtmlText::plain(utf8, format), options);
}

TextEngine* TextEngine::instance() { return installed(); }
void TextEngine::setInstance(TextEngine* engine) { installed() = engine; }

}  // namespace platform::display

/*
 * Maps names to regions of one sheet, filled from an XML description or by single calls. The
 * texture of a region is made when the region is added, so lookups hand out the same shared object
 * each time. Upright regions share the sheet's pixels, while rotated ones get a turned copy of
 * their own. Removing an entry leaves textures already handed out alive.
 */
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "platform/runtime/Diagnostics.h"

namespace platform::display {
namespace {
// Folds only the ASCII letters; bytes of other UTF-8 characters pass unchanged.
unsigned char foldCase(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Name order ignoring letter case; names equal that way keep their exact order.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return foldCase(x) == foldCase(y); });
  // Falling back to exact order keeps the result definite: "Run" comes before "run". When one name
  // merely begins the other, the shorter goes first.
  if (ia == a.end() && ib == b.end()) return a < b;
  if (ia == a.end()) return true;
  if (ib == b.end()) return false;
  return foldCase(*ia) < foldCase(*ib);
}

// An upright copy of a region stored a quarter turn clockwise: the upright
// picture's top row is the stored picture's right column, read downwards.
std::shared_ptr<Texture> uprightCopy(const Texture& atlas, const Rect& upright) {
  const double scale = atlas.scale();
  const Bitmap& src = atlas.bitmap();
  const int w = int(std::lround(upright.width * scale));
  const int h = int(std::lround(upright.height * scale));
  // The stored region is h pixels wide and w pixels high.
  const int x0 = int(std::lround((atlas.region().x + upright.x) * scale));
  const int y0 = int(std::lround((atlas.region().y + upright.y) * scale));
  Bitmap out(std::max(0, w), std::max(0, h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // For an upright picture 3 wide and 2 high stored at (10, 20), pixel (0, 0) comes from (11,
      // 20), (2, 0) from (11, 22) and (0, 1) from (10, 20).
      const int sx = x0 + h - 1 - y;
      const int sy = y0 + x;
      if (sx >= 0 && sy >= 0 && sx < src.width && sy < src.height) out.setPixel(x, y, src.pixel(sx, sy));
    }
  }
  // The copy has its own root, so a later upload to the sheet does not change it.
  return Texture::fromBitmap(std::move(out), scale);
}
}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml) : TextureAtlas(std::move(texture)) {
  parse(xml);
}

// A description that fails to parse is reported and adds no entries.
void TextureAtlas::parse(std::string_view xml) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  const pugi::xml_node root = doc.child("TextureAtlas");
  if (!parsed || !root) {
    runtime::writeDiagnostic(std::string("[TextureAtlas] description does not parse: ") +
                             (parsed ? "no TextureAtlas element" : parsed.description()));
    return;
  }
  imagePath_ = root.attribute("imagePath").as_string();
  const double scale = texture_ ? texture_->scale() : 1.0;
  for (pugi::xml_node sub : root.children("SubTexture")) {
    const std::string name = sub.attribute("name").as_string();
    // Attributes are in pixels and regions in points: x = 64 on a sheet of scale 2 becomes 32. A
    // missing attribute counts as 0, so a region without frame attributes gets no frame below.
    auto at = [&](const char* attr) { return sub.attribute(attr).as_double(0) / scale; };
    const Rect region{at("x"), at("y"), at("width"), at("height")};
    std::optional<Rect> frame;
    const Rect f{at("frameX"), at("frameY"), at("frameWidth"), at("frameHeight")};
    if (f.width > 0 && f.height > 0) frame = f;
    addRegion(name, region, frame, sub.attribute("rotated").as_bool(false));
  }
}

// Without a sheet the entry still answers for its region and frame, but its texture is null.
// Adding a name again replaces the earlier entry.
void TextureAtlas::addRegion(const std::string& name, Rect region, std::optional<Rect> frame, bool rotated) {
  Entry e{region, frame, rotated, nullptr};
  if (texture_) {
    if (rotated) {
      auto upright = uprightCopy(*texture_, region);
      // The copy holds nothing but this region, so its frame is put over a region starting at (0,
      // 0).
      e.texture = frame ? Texture::fromTexture(upright, {0, 0, region.width, region.height}, frame) : upright;
    } else {
      e.texture = Texture::fromTexture(texture_, region, frame);
    }
  }
  entries_.insert_or_assign(name, std::move(e));
}

void TextureAtlas::removeRegion(std::string_view name) {
  if (auto it = entries_.find(name); it != entries_.end()) entries_.erase(it);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.texture;
}

std::optional<Rect> TextureAtlas::getRegion(std::string_view name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second.region;
}

// Gives nothing both for an unknown name and for a region without a frame.
std::optional<Rect> TextureAtlas::getFrame(std::string_view name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second.frame;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
  std::vector<std::string> names;
  // The map is in exact order, so the names with the prefix are one run of it.
  for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it)
    names.push_back(it->first);
  // Digits compare as characters, so "walk10" sorts before "walk2"; numbered frames play in order
  // only when padded with zeros to equal length.
  std::sort(names.begin(), names.end(), lessIgnoringCase);
  return names;
}

// Follows the order of getNames(), with a null for each entry that has no texture.
std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
  std::vector<std::shared_ptr<Texture>> out;
  for (const auto& name : getNames(prefix)) out.push_back(getTexture(name));
  return out;
}

}  // namespace platform::display

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/Texture.h"

namespace platform::display {

// Named regions of one texture, from the atlas description:
//   <TextureAtlas imagePath="...">
//     <SubTexture name="..." x="" y="" width="" height=""
//                 [frameX="" frameY="" frameWidth="" frameHeight=""] [rotated="true"]/>
//   </TextureAtlas>
// Rectangles in the description are in pixels of the picture; regions and
// frames here are in points (pixels divided by the texture's scale). A
// rotated entry is stored turned a quarter clockwise in the picture (its width
// and height in the description are those of the upright picture); it gets
// an upright copy of its pixels, so every drawer sees a plain texture.
class TextureAtlas {
 public:
  // An empty atlas over the texture; regions come from addRegion().
  explicit TextureAtlas(std::shared_ptr<Texture> texture);
  // An atlas with the regions of the description. A description that does
  // not parse writes a diagnostics line and leaves the atlas empty.
  TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const std::string& imagePath() const { return imagePath_; }

  // The sub-texture of this name (the same object on every call), or null.
  std::shared_ptr<Texture> getTexture(std::string_view name) const;
  // The sub-textures whose names begin with `prefix` (compared exactly), in
  // name order ignoring letter case.
  std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
  std::vector<std::string> getNames(std::string_view prefix = {}) const;
  std::optional<Rect> getRegion(std::string_view name) const;
  std::optional<Rect> getFrame(std::string_view name) const;

  // Adds or replaces a region (in points).
  void addRegion(const std::string& name, Rect region, std::optional<Rect> frame = std::nullopt, bool rotated = false);
  void removeRegion(std::string_view name);

 private:
  struct Entry {
    Rect region;
    std::optional<Rect> frame;
    bool rotated = false;
    std::shared_ptr<Texture> texture;
  };
  void parse(std::string_view xml);

  std::shared_ptr<Texture> texture_;
  std::string imagePath_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform::display

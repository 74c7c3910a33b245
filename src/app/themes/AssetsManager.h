#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform::display {
class Texture;
class TextureAtlas;
}  // namespace platform::display

namespace app {

// The packaged texts and pictures: the language table by eight-digit id, and the
// textures of the packaged atlases "uiImg" and "mainIcon" by name prefix.
// Everything is made on first use and kept for the run. Reached through
// getInstance(); no other instance can be made.
class AssetsManager {
  struct Token {};

 public:
  using TextureList = std::vector<std::shared_ptr<platform::display::Texture>>;

  // The diagnostics text written, followed by the name, for a resource the package lacks.
  static constexpr std::string_view kNotFoundText = "未找到指定名称的嵌入素材";
  // The text given for an id without a text in the table, followed by the id.
  static constexpr std::string_view kErrorIdText = "error id_";

  static AssetsManager& getInstance();

  explicit AssetsManager(Token);
  ~AssetsManager();
  AssetsManager(const AssetsManager&) = delete;
  AssetsManager& operator=(const AssetsManager&) = delete;

  // The text of the table item with this id, "[br]" turned into line feeds, or
  // "error id_" followed by the id when the table has no text for it.
  const std::string& getLanguage(std::string_view id);

  // The textures of the atlas whose names begin with `prefix` (compared exactly),
  // in name order ignoring letter case; nothing when the atlas does not exist.
  // The scale is accepted for the callers' sake and has no effect.
  std::optional<TextureList> getMCTextures(std::string_view textureAtlasName, std::string_view texturesPrefix,
                                           int scale = 1);
  // The first texture of getMCTextures, or null: what every caller uses.
  std::shared_ptr<platform::display::Texture> getTexture(std::string_view textureAtlasName,
                                                         std::string_view texturesPrefix);

 private:
  // A made resource: an uploaded picture or the text of a description.
  using Resource = std::variant<std::shared_ptr<platform::display::Texture>, std::string>;

  const Resource* getResource(const std::string& name);
  std::shared_ptr<platform::display::TextureAtlas> getAtlas(std::string_view name);
  const std::unordered_map<std::string, std::string>& languageTable();

  std::map<std::string, Resource, std::less<>> resources_;
  std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>, std::less<>> atlases_;
  std::optional<std::unordered_map<std::string, std::string>> language_;
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace app

/*
 * Turns packaged files into textures and language texts on demand and caches each successful
 * result. A texture request goes from the atlas cache to the two resources behind the atlas, its
 * picture and its XML description, and then picks textures by name prefix. A text request goes
 * from the finished texts to the parsed language table, which comes from the same resource cache.
 * The caches are filled without locking, so calls must not overlap on different threads.
 */
#include "app/themes/AssetsManager.h"

#include <pugixml.hpp>

#include "app/themes/PackagedFiles.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/ImageCodec.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace display = platform::display;

// Decides how the file's bytes are turned into a Resource: decoded into a texture, or kept as a
// string.
enum class Kind { Picture, Text };

struct Packaged {
  std::string_view file;
  Kind kind;
};

// The resources packaged with the app, by resource name. An atlas named N is
// the pair N + "Texture" and N + "Data".
const std::map<std::string_view, Packaged>& packagedResources() {
  // The keys are views of string literals, so they stay valid for as long as the static table
  // does.
  static const std::map<std::string_view, Packaged> table = {
      {"uiImgTexture", {"uiImg.png", Kind::Picture}},
      {"uiImgData", {"uiImg.xml", Kind::Text}},
      {"mainIconTexture", {"mainIcon.png", Kind::Picture}},
      {"mainIconData", {"mainIcon.xml", Kind::Text}},
      {"languageData", {"language.xml", Kind::Text}},
  };
  return table;
}

// Returns a view into the argument, so the result must be copied before that text goes away.
// languageTable() does so within the same expression. Text made of whitespace only gives an empty
// view.
std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kSpace);
  return s.substr(first, last - first + 1);
}

std::string withLineBreaks(std::string_view text) {
  constexpr std::string_view kBreak = "[br]";
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0;;) {
    const auto next = text.find(kBreak, at);
    // For the last piece `next` is npos, and substr cuts the oversized length down to the end of
    // the text. With "a[br]b" the passes append "a", a line feed, then "b".
    out.append(text.substr(at, next - at));
    if (next == std::string_view::npos) break;
    out += '\n';
    at = next + kBreak.size();
  }
  return out;
}

// The element's own character content; a text may be given as plain or CDATA parts.
std::string characterContent(const pugi::xml_node& element) {
  std::string text;
  for (pugi::xml_node part : element.children())
    if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
  return text;
}

}  // namespace

AssetsManager& AssetsManager::getInstance() { return Singleton<AssetsManager>::get(Token{}); }

AssetsManager::AssetsManager(Token) { Singleton<AssetsManager>::claim(this); }
AssetsManager::~AssetsManager() { Singleton<AssetsManager>::release(this); }

// The returned pointer stays valid while further resources are added, because map nodes do not
// move. getAtlas() relies on this when it holds two of them at once.
const AssetsManager::Resource* AssetsManager::getResource(const std::string& name) {
  if (auto it = resources_.find(name); it != resources_.end()) return &it->second;

  std::optional<Resource> made;
  const auto& table = packagedResources();
  if (auto entry = table.find(name); entry != table.end()) {
    if (auto bytes = PackagedFiles::read(entry->second.file)) {
      if (entry->second.kind == Kind::Text) {
        made = std::string(bytes->begin(), bytes->end());
      } else if (auto* codec = platform::runtime::Runtime::current().images) {
        // Without a codec, or when decoding fails, `made` stays empty and the picture is reported
        // just like a missing file.
        if (auto bitmap = codec->decode(*bytes)) made = display::Texture::fromBitmap(std::move(*bitmap));
      }
    }
  }
  // Nothing usable is kept for a missing resource, so every later request reports it again.
  if (!made) {
    Log::print("AssetsManager", std::string(kNotFoundText) + name);
    return nullptr;
  }
  return &resources_.emplace(name, std::move(*made)).first->second;
}

std::shared_ptr<display::TextureAtlas> AssetsManager::getAtlas(std::string_view name) {
  if (auto it = atlases_.find(name); it != atlases_.end()) return it->second;
  // Both halves are asked for, so a missing atlas reports each missing resource.
  const Resource* picture = getResource(std::string(name) + "Texture");
  const Resource* description = getResource(std::string(name) + "Data");
  if (!picture || !description) return nullptr;
  const auto* texture = std::get_if<std::shared_ptr<display::Texture>>(picture);
  const auto* xml = std::get_if<std::string>(description);
  // The variant must hold the kind each half needs; otherwise there is no atlas and nothing is
  // cached.
  if (!texture || !xml) return nullptr;
  auto atlas = std::make_shared<display::TextureAtlas>(*texture, *xml);
  atlases_.emplace(std::string(name), atlas);
  return atlas;
}

std::optional<AssetsManager::TextureList> AssetsManager::getMCTextures(std::string_view textureAtlasName,
                                                                       std::string_view texturesPrefix, int) {
  auto atlas = getAtlas(textureAtlasName);
  if (!atlas) return std::nullopt;
  return atlas->getTextures(texturesPrefix);
}

std::shared_ptr<display::Texture> AssetsManager::getTexture(std::string_view textureAtlasName,
                                                            std::string_view texturesPrefix) {
  auto list = getMCTextures(textureAtlasName, texturesPrefix);
  // An atlas that exists but has no name with this prefix gives an empty list, and so null here
  // too.
  if (!list || list->empty()) return nullptr;
  return list->front();
}

const std::unordered_map<std::string, std::string>& AssetsManager::languageTable() {
  if (language_) return *language_;
  static const std::unordered_map<std::string, std::string> kNoTable;
  const Resource* resource = getResource("languageData");
  const auto* xml = resource ? std::get_if<std::string>(resource) : nullptr;
  // The parsed table stays unset here, so the next id not yet cached tries the resource again.
  if (!xml) return kNoTable;
  // Set before parsing, so an unreadable document leaves an empty table and is parsed and logged
  // once only.
  language_.emplace();
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(xml->data(), xml->size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    Log::print("AssetsManager", "language table unreadable:", parsed.description());
    return *language_;
  }
  for (pugi::xml_node item : doc.child("language").children("item")) {
    // An id given twice keeps its first text.
    language_->emplace(item.attribute("id").value(), std::string(trimmed(characterContent(item))));
  }
  return *language_;
}

const std::string& AssetsManager::getLanguage(std::string_view id) {
  const std::string key(id);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  const auto& table = languageTable();
  const auto item = table.find(key);
  // Blank items were trimmed to nothing in languageTable(), so they get the error text just like
  // unknown ids.
  std::string text = item == table.end() || item->second.empty() ? std::string(kErrorIdText) + key
                                                                  : withLineBreaks(item->second);
  // The error text is cached as well. References handed out remain valid as the map grows, since
  // rehashing does not move its elements.
  return texts_.emplace(key, std::move(text)).first->second;
}

}  // namespace app

/*
 * Keeps one shared table from kind names to picture factories, which define fills and find reads
 * by copy.
 */
#include "app/expand/richtext/SpriteClass.h"

#include <map>

#include "app/utils/Singleton.h"

namespace app {
namespace {

// The kinds defined in this run.
struct Kinds {
  std::map<std::string, SpriteClass::Factory, std::less<>> byName;
};

std::map<std::string, SpriteClass::Factory, std::less<>>& kinds() { return Singleton<Kinds>::get().byName; }

}  // namespace

void SpriteClass::define(SpriteClass kind) { kinds()[kind.name] = std::move(kind.make); }

std::optional<SpriteClass> SpriteClass::find(std::string_view name) {
  const auto it = kinds().find(name);
  // A kind stored with an empty factory counts as undefined, so callers can run the returned make
  // unchecked.
  if (it == kinds().end() || !it->second) return std::nullopt;
  return SpriteClass{it->first, it->second};
}

}  // namespace app

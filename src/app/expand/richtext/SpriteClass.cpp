#include "app/expand/richtext/SpriteClass.h"

#include <map>

namespace app {
namespace {

std::map<std::string, SpriteClass::Factory, std::less<>>& kinds() {
  static std::map<std::string, SpriteClass::Factory, std::less<>> table;
  return table;
}

}  // namespace

void SpriteClass::define(SpriteClass kind) { kinds()[kind.name] = std::move(kind.make); }

std::optional<SpriteClass> SpriteClass::find(std::string_view name) {
  const auto it = kinds().find(name);
  if (it == kinds().end() || !it->second) return std::nullopt;
  return SpriteClass{it->first, it->second};
}

void SpriteClass::resetForTests() { kinds().clear(); }

}  // namespace app

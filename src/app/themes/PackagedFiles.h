#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace app {

// Reads the files packaged with the app from the runtime's packaged-data folder
// (Settings::assetsDir). Names are plain file names of that folder; a name that
// could leave it (a path separator or "..") is refused, so no caller can read
// beside the package.
class PackagedFiles {
 public:
  // The theme atlas: its picture and its sub-texture description.
  static constexpr std::string_view kThemeAtlasPicture = "theme.png";
  static constexpr std::string_view kThemeAtlasDescription = "theme.xml";

  // The file's bytes, or nothing when it is missing, unreadable or not a plain name.
  static std::optional<platform::runtime::Bytes> read(std::string_view fileName);
  static std::optional<std::string> readText(std::string_view fileName);
  // The full path of a packaged file (the folder joined with the name).
  static std::string pathOf(std::string_view fileName);
};

}  // namespace app

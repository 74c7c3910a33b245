#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace demo {

// The demo server's files: one reply per action under <root>/<mod>/<act>.json, the
// session table in <root>/session.json, and pictures under <root>/pictures. Files are
// read at each use, so a fixture edited while the server runs takes effect at once.
class FixtureStore {
 public:
  using Json = nlohmann::ordered_json;

  explicit FixtureStore(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The fixture of an action; nothing when mod or act is not a plain name or no file exists.
  std::optional<Json> action(std::string_view mod, std::string_view act) const;
  // A JSON file directly under the root ("session.json").
  std::optional<Json> file(std::string_view name) const;
  // A picture's file from a path relative to the picture folder; nothing when the path
  // could leave the folder ("..", an absolute path, a link out of it) or names no file.
  std::optional<std::filesystem::path> picture(std::string_view relative) const;

  // A picture a member sent during the run, served under `relative` as if it were in the
  // picture folder; a later one of the same path replaces it.
  void keepPicture(const std::string& relative, std::string bytes);
  // The bytes of a kept picture; nothing when none was kept under that path.
  std::optional<std::string> keptPicture(std::string_view relative) const;

  // Letters, digits and "_" only: the names that may become part of a file path.
  static bool isPlainName(std::string_view name);

 private:
  std::optional<Json> readJson(const std::filesystem::path& path) const;

  std::filesystem::path root_;
  std::filesystem::path pictures_;
  mutable std::mutex keptMutex_;  // replies come on several threads
  std::map<std::string, std::string, std::less<>> kept_;
};

}  // namespace demo

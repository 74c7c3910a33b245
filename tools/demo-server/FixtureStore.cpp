/*
 * Looks up fixture JSON and pictures on disk, and holds pictures added during the run in memory.
 * Both JSON lookups end in readJson, while picture() only checks a path and hands it back unread.
 * The disk lookup never consults the kept pictures, so a caller that wants both has to ask both. A
 * refused name, a missing file and malformed JSON all come back as an empty optional.
 */
#include "FixtureStore.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace demo {

namespace fs = std::filesystem;

// pictures_ is built from root_, so root_ must stay declared before it.
FixtureStore::FixtureStore(fs::path root) : root_(fs::weakly_canonical(root)), pictures_(root_ / "pictures") {}

bool FixtureStore::isPlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

std::optional<FixtureStore::Json> FixtureStore::action(std::string_view mod, std::string_view act) const {
  if (!isPlainName(mod) || !isPlainName(act)) return std::nullopt;
  return readJson(root_ / std::string(mod) / (std::string(act) + ".json"));
}

std::optional<FixtureStore::Json> FixtureStore::file(std::string_view name) const {
  return readJson(root_ / std::string(name));
}

std::optional<fs::path> FixtureStore::picture(std::string_view relative) const {
  if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos ||
      relative.find('\0') != std::string_view::npos)
    return std::nullopt;
  const fs::path rel{std::string(relative)};
  // has_root_name catches a drive prefix such as "C:", which would otherwise replace the base when
  // the paths are joined.
  for (const auto& part : rel)
    if (part == ".." || part == "." || part.has_root_name()) return std::nullopt;
  std::error_code ec;
  const fs::path base = fs::canonical(pictures_, ec);
  if (ec) return std::nullopt;
  // Links are resolved before the check, so one pointing out of the folder is refused too.
  const fs::path full = fs::weakly_canonical(base / rel, ec);
  if (ec) return std::nullopt;
  // Compares whole path components: with base /f/pictures, /f/pictures2/a.png stops at the last
  // base component and is refused, though a plain text prefix would match. Reaching the end of
  // full means the path is the folder itself.
  const auto [baseEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (baseEnd != base.end() || fullAt == full.end()) return std::nullopt;
  if (!fs::is_regular_file(full, ec)) return std::nullopt;
  return full;
}

void FixtureStore::keepPicture(const std::string& relative, std::string bytes) {
  std::lock_guard lock(keptMutex_);
  kept_[relative] = std::move(bytes);
}

std::optional<std::string> FixtureStore::keptPicture(std::string_view relative) const {
  std::lock_guard lock(keptMutex_);
  const auto it = kept_.find(relative);
  if (it == kept_.end()) return std::nullopt;
  // Copied while the lock is held, since a later keepPicture may overwrite the entry.
  return it->second;
}

std::optional<FixtureStore::Json> FixtureStore::readJson(const fs::path& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // With exceptions off, bad JSON gives a discarded value.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

}  // namespace demo

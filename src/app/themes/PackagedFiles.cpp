#include "app/themes/PackagedFiles.h"

#include <fstream>
#include <iterator>

#include "platform/runtime/Runtime.h"

namespace app {
namespace {

bool isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string PackagedFiles::pathOf(std::string_view fileName) {
  std::string dir = platform::runtime::Runtime::current().settings.assetsDir;
  if (dir.empty()) dir = "assets";
  if (dir.back() != '/') dir += '/';
  return dir + std::string(fileName);
}

std::optional<platform::runtime::Bytes> PackagedFiles::read(std::string_view fileName) {
  if (!isPlainName(fileName)) return std::nullopt;
  std::ifstream in(pathOf(fileName), std::ios::binary);
  if (!in) return std::nullopt;
  platform::runtime::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> PackagedFiles::readText(std::string_view fileName) {
  auto bytes = read(fileName);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace app

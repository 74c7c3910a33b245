#include "platform/qt/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <cmath>

namespace platform::qt {
namespace {
// The largest surface we agree to make, in device pixels a side.
constexpr int kMaxSide = 8192;

bool parseInt(std::string_view s, int& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool parseDouble(std::string_view s, double& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool parseSize(std::string_view s, int& w, int& h) {
  const size_t x = s.find('x');
  if (x == std::string_view::npos) return false;
  return parseInt(s.substr(0, x), w) && parseInt(s.substr(x + 1), h) && w > 0 && h > 0 && w <= kMaxSide &&
         h <= kMaxSide;
}

bool parsePosition(std::string_view s, runtime::Settings::Position& p) {
  const size_t comma = s.find(',');
  if (comma == std::string_view::npos) return false;
  return parseDouble(s.substr(0, comma), p.latitude) && parseDouble(s.substr(comma + 1), p.longitude) &&
         std::abs(p.latitude) <= 90 && std::abs(p.longitude) <= 180;
}

bool isWebAddress(std::string_view s) { return s.starts_with("http://") || s.starts_with("https://"); }
}  // namespace

const char* CommandLine::usage() {
  return "usage: sorvani [--server URL] [--probe URL] [--data-dir DIR] [--size WxH] [--position LAT,LNG] "
         "[--debug] [--headless] [--startup-trace] [--script FILE | --shot FILE] [--assets DIR] [--font FILE]";
}

CommandLine::Parsed CommandLine::parse(const std::vector<std::string>& args) {
  Parsed out;
  CommandLine& o = out.options;
  auto bad = [&](std::string why) {
    out.error = std::move(why);
    return out;
  };
  for (size_t i = 1; i < args.size(); ++i) {
    std::string name = args[i];
    if (!name.starts_with("--")) return bad("unknown argument: " + name);
    std::optional<std::string> inlineValue;
    if (const size_t eq = name.find('='); eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--debug" || name == "--headless" || name == "--startup-trace") {
      if (inlineValue) return bad(name + " takes no value");
      (name == "--debug" ? o.debug : name == "--headless" ? o.headless : o.startupTrace) = true;
      continue;
    }
    static constexpr std::string_view kValued[] = {"--server", "--probe",  "--data-dir", "--assets", "--font",
                                                   "--size",   "--position", "--script", "--shot"};
    if (std::find(std::begin(kValued), std::end(kValued), name) == std::end(kValued))
      return bad("unknown option: " + name);
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      value = args[++i];
    }
    if (value.empty()) return bad(name + " needs a value");
    if (name == "--server" || name == "--probe") {
      if (!isWebAddress(value)) return bad(name + " needs an http:// or https:// address");
      // The server is a base address that paths are appended to.
      if (name == "--server" && !value.ends_with('/')) value += '/';
      (name == "--server" ? o.settings.server : o.settings.probe) = value;
    } else if (name == "--data-dir") {
      o.settings.dataDir = value;
    } else if (name == "--assets") {
      o.settings.assetsDir = value;
    } else if (name == "--font") {
      o.settings.fontFile = value;
    } else if (name == "--size") {
      if (!parseSize(value, o.width, o.height)) return bad("--size needs WIDTHxHEIGHT, e.g. 640x1136");
    } else if (name == "--position") {
      runtime::Settings::Position p;
      if (!parsePosition(value, p)) return bad("--position needs LATITUDE,LONGITUDE, e.g. 31.23,121.47");
      o.settings.position = p;
    } else if (name == "--script") {
      o.script = value;
    } else if (name == "--shot") {
      o.shot = value;
    }
  }
  if (!o.script.empty() && !o.shot.empty()) return bad("--script and --shot do not go together (use shot in the script)");
  if (o.settings.fontFile.empty()) o.settings.fontFile = kDefaultFont;
  return out;
}

}  // namespace platform::qt

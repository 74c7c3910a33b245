/*
 * Turns the program's arguments into options and builds the usage and help texts. The kOptions
 * table serves all of these: parse() accepts only names found in it, and an empty value column
 * marks a flag. Parsing stops at the first error and reports it in the result. The check across
 * options and the default font come after the loop, so they don't depend on argument order.
 */
#include "platform/qt/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <cmath>

#include "platform/qt/RunScript.h"

namespace platform::qt {
namespace {
// The largest surface we agree to make, in device pixels a side.
constexpr int kMaxSide = 8192;

// An option added here also needs a branch in parse(): a name that is in the table but matched by
// no branch is accepted and has no effect.
constexpr CommandLine::Option kOptions[] = {
    {"--server", "URL", "the club server's base address, scheme included"},
    {"--probe", "URL", "the address the network probe asks (default https://www.baidu.com/)"},
    {"--data-dir", "DIR", "where the local store lives (default: the user's data folder)"},
    {"--assets", "DIR", "the packaged assets (default: assets next to the program)"},
    {"--font", "FILE", "the app font (default /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)"},
    {"--size", "WxH", "window size in device pixels (default 640x1136)"},
    {"--position", "LAT,LNG", "where the location service says the device is (default: unknown)"},
    {"--debug", "", "debugger runtime: diagnostics lines on standard error"},
    {"--headless", "", "no window (offscreen platform); needs no display"},
    {"--startup-trace", "", "the start-up phases, in ms since the process began, on standard error"},
    {"--script", "FILE", "drive the app with the script verbs below, one a line"},
    {"--shot", "FILE.png", "write one screenshot once the first screen is shown and its fade has ended, then quit"},
    {"--help", "", "print this help and exit"},
};

const CommandLine::Option* findOption(std::string_view name) {
  const auto it = std::find_if(std::begin(kOptions), std::end(kOptions),
                               [&](const CommandLine::Option& o) { return o.name == name; });
  return it == std::end(kOptions) ? nullptr : &*it;
}

// "--name VALUE", the way the help and the usage line write an option.
std::string spelled(std::string_view name, std::string_view value) {
  std::string s(name);
  if (!value.empty()) (s += ' ') += value;
  return s;
}

// Pads the left part so the help texts line up. "--size WxH" has 10 characters and gets 14 spaces,
// so its help starts after 26 characters, counting the indent; a left part of 23 or more gets a
// single space.
void column(std::string& out, const std::string& left, std::string_view help) {
  constexpr size_t kHelpColumn = 24;
  out += "  " + left;
  out.append(left.size() + 1 < kHelpColumn ? kHelpColumn - left.size() : 1, ' ');
  (out += help) += '\n';
}

// from_chars stops at the first character it can't use, so the end check is what rejects "640px".
// Empty and overflowing input fail through ec.
bool parseInt(std::string_view s, int& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// isfinite() is needed because from_chars also reads "inf" and "nan" as numbers.
bool parseDouble(std::string_view s, double& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Splits at the first 'x': "640x1136" gives 640 and 1136, while "640x1136x2" fails because
// "1136x2" is not wholly a number. On failure w and h may already have been overwritten.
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

// The comparison is case-sensitive, so a scheme in capitals is refused.
bool isWebAddress(std::string_view s) { return s.starts_with("http://") || s.starts_with("https://"); }
}  // namespace

std::span<const CommandLine::Option> CommandLine::options() { return kOptions; }

std::string CommandLine::usage() {
  std::string out = "usage: sorvani";
  for (const Option& o : kOptions) out += " [" + spelled(o.name, o.value) + "]";
  return out;
}

std::string CommandLine::helpText() {
  std::string out = "usage: sorvani [OPTION]...\nThe Sorvani club client in a phone-sized window.\n\nOptions "
                    "(\"--name VALUE\" or \"--name=VALUE\"):\n";
  for (const Option& o : kOptions) column(out, spelled(o.name, o.value), o.help);
  out += "\nScript verbs (--script FILE: one a line; blank lines and lines starting with # are skipped):\n";
  for (const RunScript::Verb& v : RunScript::verbs()) column(out, spelled(v.name, v.arguments), v.help);
  out += "\n--script and --shot do not go together (use shot in the script). Scripted and headless runs\n"
         "answer native dialogs from SORVANI_DIALOG_ANSWERS (see the README).\n";
  return out;
}

CommandLine::Parsed CommandLine::parse(const std::vector<std::string>& args) {
  Parsed out;
  CommandLine& o = out.options;
  // Returns a copy of the result with the options gathered so far, so a caller has to look at the
  // error before using them.
  auto bad = [&](std::string why) {
    out.error = std::move(why);
    return out;
  };
  for (size_t i = 1; i < args.size(); ++i) {
    std::string name = args[i];
    if (!name.starts_with("--")) return bad("unknown argument: " + name);
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so a value may contain more of them: "--data-dir=a=b" gives
    // the name "--data-dir" and the value "a=b".
    if (const size_t eq = name.find('='); eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    const Option* option = findOption(name);
    if (!option) return bad("unknown option: " + name);
    if (option->value.empty()) {
      // Tests whether '=' was present, not whether text followed it, so "--debug=" is refused too.
      if (inlineValue) return bad(name + " takes no value");
      if (name == "--debug") o.debug = true;
      else if (name == "--headless") o.headless = true;
      else if (name == "--startup-trace") o.startupTrace = true;
      else if (name == "--help") o.showHelp = true;
      continue;
    }
    // A following argument that starts with "--" is left to be read as the next option; a value of
    // that form has to be attached with '='.
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      value = args[++i];
    }
    // Catches a missing value as well as an empty one, as in "--size=".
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
      // Parsed into a local, since parsePosition() can leave a latitude behind when it fails.
      runtime::Settings::Position p;
      if (!parsePosition(value, p)) return bad("--position needs LATITUDE,LONGITUDE, e.g. 31.23,121.47");
      o.settings.position = p;
    } else if (name == "--script") {
      o.script = value;
    } else if (name == "--shot") {
      o.shot = value;
    }
  }
  // Skipped when help is requested, so --help still works alongside both options.
  if (!o.showHelp && !o.script.empty() && !o.shot.empty()) return bad("--script and --shot do not go together (use shot in the script)");
  if (o.settings.fontFile.empty()) o.settings.fontFile = kDefaultFont;
  return out;
}

}  // namespace platform::qt

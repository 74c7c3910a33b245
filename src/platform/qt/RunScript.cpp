/*
 * Turns script text into a list of commands, or into one error naming the first line that cannot
 * be understood. The parser cuts the text into trimmed lines, skips blank and '#' lines, and hands
 * the others to a line parser that picks a branch by the first word and fills one command. The
 * word, number and suffix helpers work on views into the caller's text, and what a command keeps
 * is copied into its own string. The verb table is both the help's source and the gate a verb must
 * pass before its branch is tried.
 */
#include "platform/qt/RunScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <algorithm>
#include <iterator>
#include <optional>

namespace platform::qt {
namespace {
// A new verb needs an entry here and a branch in parseLine. Without the entry the first check
// refuses it; without the branch it falls through to the last return and is reported as unknown
// too.
constexpr RunScript::Verb kVerbs[] = {
    {"wait", "MS", "let MS milliseconds pass"},
    {"tap", "X Y", "tap at X, Y (device pixels of the window)"},
    {"tap-text", "TEXT", "tap the centre of the first visible object showing TEXT (the rest of the line)"},
    {"wait-text", "TEXT MS", "wait until an object showing TEXT is visible; fail after MS milliseconds"},
    {"drag", "X1 Y1 X2 Y2 MS", "drag from X1, Y1 to X2, Y2 over MS milliseconds"},
    {"wheel", "X Y DY", "turn the mouse wheel at X, Y by DY pixels (positive: further down)"},
    {"settle", "", "wait until fades and slides in progress have ended (at most 5 s)"},
    {"key", "back", "the phone's back key"},
    {"type", "TEXT", "type TEXT (the rest of the line) into the focused input"},
    {"shot", "FILE.png", "write a screenshot of the window"},
    {"dump", "FILE.json", "write the visible display tree (class, name, bounds, text)"},
    {"deactivate", "", "the app goes to the background, as with the home key"},
    {"activate", "", "the app comes back to the front"},
    {"quit", "", "end the run (exit 0 unless a step failed)"},
    {"close", "", "close the window, as its title bar's button does"},
    {"show", "SCREEN_ID", "the app shows its screen of that id, as one of its buttons would"},
    {"tap-name", "NAME", "tap the centre of the first visible object named NAME (an empty input, an icon)"},
};

// The cast matters because std::isspace is undefined for negative values, which bytes of UTF-8
// text can be where char is signed.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
  size_t end = 0;
  while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
  rest = trim(s.substr(end));
  return s.substr(0, end);
}

// Expects trimmed input, since a leading blank would yield an empty first word. firstWord trims
// what remains, so each round starts on a word and the loop ends.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    std::string_view rest;
    out.push_back(firstWord(s, rest));
    s = rest;
  }
  return out;
}

// The whole word must be a finite number: "12.5" passes, while "12px" (characters left over), "+5"
// (from_chars takes no plus sign) and "inf" or "nan" give nullopt.
std::optional<double> number(std::string_view s) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Only `s` is lowered, so `suffix` must be given in lower case: "A.PNG" matches ".png".
bool endsWithIgnoringCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
  return true;
}

// Parses one non-blank line; returns the reason when it is not a command.
std::string parseLine(std::string_view line, ScriptCommand& c) {
  // On an error `c` may be left partly filled, so the caller must drop it.
  std::string_view rest;
  const std::string_view verb = firstWord(line, rest);
  if (std::none_of(std::begin(kVerbs), std::end(kVerbs), [&](const RunScript::Verb& v) { return v.name == verb; }))
    return "unknown command \"" + std::string(verb) + "\"";
  const auto args = words(rest);
  // `count` must equal the number of targets, because the size check is what keeps args[i] in
  // range. Targets are filled in the order written: "drag 10 20 10 300 200" gives x1 = 10, y1 =
  // 20, x2 = 10, y2 = 300, ms = 200.
  auto numbers = [&](size_t count, std::initializer_list<double*> into) -> std::string {
    if (args.size() != count)
      return std::string(verb) + " needs " + std::to_string(count) + " number" + (count > 1 ? "s" : "");
    size_t i = 0;
    for (double* target : into) {
      const auto v = number(args[i]);
      if (!v) return "not a number: \"" + std::string(args[i]) + "\"";
      *target = *v;
      ++i;
    }
    return {};
  };
  if (verb == "wait") {
    c.kind = ScriptCommand::Kind::Wait;
    if (auto e = numbers(1, {&c.ms}); !e.empty()) return e;
    return c.ms < 0 ? "wait needs a time of 0 or more" : "";
  }
  if (verb == "tap") {
    c.kind = ScriptCommand::Kind::Tap;
    return numbers(2, {&c.x1, &c.y1});
  }
  if (verb == "tap-text") {
    c.kind = ScriptCommand::Kind::TapText;
    c.text = std::string(rest);
    return c.text.empty() ? "tap-text needs a text" : "";
  }
  if (verb == "tap-name") {
    c.kind = ScriptCommand::Kind::TapName;
    c.text = std::string(rest);
    return c.text.empty() ? "tap-name needs a name" : "";
  }
  if (verb == "wait-text") {
    // The time is the last word; the text is all before it, inner blanks included.
    c.kind = ScriptCommand::Kind::WaitText;
    // With "wait-text Log in 500", `rest` is "Log in 500"; the last blank splits it into "Log in"
    // and 500. As `rest` is trimmed, something always stands before that blank, so the text cannot
    // be empty.
    const size_t blank = rest.find_last_of(" \t");
    if (blank == std::string_view::npos) return "wait-text needs a text and a time: wait-text TEXT MS";
    const auto ms = number(rest.substr(blank + 1));
    if (!ms) return "not a number: \"" + std::string(rest.substr(blank + 1)) + "\"";
    if (*ms < 0) return "wait-text needs a time of 0 or more";
    c.ms = *ms;
    c.text = std::string(trim(rest.substr(0, blank)));
    return {};
  }
  if (verb == "drag") {
    c.kind = ScriptCommand::Kind::Drag;
    if (auto e = numbers(5, {&c.x1, &c.y1, &c.x2, &c.y2, &c.ms}); !e.empty()) return e;
    return c.ms < 0 ? "drag needs a time of 0 or more" : "";
  }
  if (verb == "wheel") {
    c.kind = ScriptCommand::Kind::Wheel;
    return numbers(3, {&c.x1, &c.y1, &c.dy});
  }
  if (verb == "settle") {
    c.kind = ScriptCommand::Kind::Settle;
    // The script gives no time here; the fixed limit goes into the field that other waits fill
    // from their argument.
    c.ms = ScriptCommand::kSettleLimitMs;
    return args.empty() ? "" : "settle takes nothing after it";
  }
  if (verb == "key") {
    c.kind = ScriptCommand::Kind::KeyBack;
    if (args.size() != 1 || args[0] != "back") return "unknown key: \"" + std::string(rest) + "\" (only \"back\")";
    return {};
  }
  if (verb == "type") {
    c.kind = ScriptCommand::Kind::Type;
    c.text = std::string(rest);  // the rest of the line, inner spaces included
    return c.text.empty() ? "type needs a text" : "";
  }
  if (verb == "shot" || verb == "dump") {
    c.kind = verb == "shot" ? ScriptCommand::Kind::Shot : ScriptCommand::Kind::Dump;
    // Taken from `rest` rather than from `args`, so a file name may hold blanks.
    c.text = std::string(rest);
    if (c.text.empty()) return std::string(verb) + " needs a file";
    if (verb == "shot" && !endsWithIgnoringCase(c.text, ".png")) return "shot writes PNG: the file must end in .png";
    return {};
  }
  if (verb == "deactivate" || verb == "activate") {
    c.kind = verb == "deactivate" ? ScriptCommand::Kind::Deactivate : ScriptCommand::Kind::Activate;
    return args.empty() ? "" : std::string(verb) + " takes nothing after it";
  }
  if (verb == "quit" || verb == "close") {
    c.kind = verb == "quit" ? ScriptCommand::Kind::Quit : ScriptCommand::Kind::Close;
    return args.empty() ? "" : std::string(verb) + " takes nothing after it";
  }
  if (verb == "show") {
    c.kind = ScriptCommand::Kind::Show;
    c.text = std::string(rest);
    // Exactly one word, so unlike the text verbs an id cannot hold blanks.
    return args.size() == 1 ? "" : "show needs one screen id";
  }
  return "unknown command \"" + std::string(verb) + "\"";
}
}  // namespace

std::span<const RunScript::Verb> RunScript::verbs() { return kVerbs; }

RunScript::Parsed RunScript::parse(std::string_view text) {
  Parsed out;
  int lineNo = 0;
  for (size_t pos = 0; pos < text.size();) {
    // A last line without '\n' makes find return npos; the minimum turns that into the end of the
    // text, and pos then passes the end and stops the loop.
    const size_t nl = std::min(text.find('\n', pos), text.size());
    const std::string_view line = trim(text.substr(pos, nl - pos));  // a '\r' before the '\n' goes too
    pos = nl + 1;
    // Counted before the skip, so blank and '#' lines keep the numbers in step with the script as
    // an editor shows it.
    ++lineNo;
    // Tests the trimmed line, so an indented '#' starts a comment line too.
    if (line.empty() || line.front() == '#') continue;
    ScriptCommand c;
    c.line = lineNo;
    if (const std::string why = parseLine(line, c); !why.empty()) {
      out.error = "script line " + std::to_string(lineNo) + ": " + why;
      // Commands already parsed are dropped, so a script with an error yields none rather than its
      // first part.
      out.commands.clear();
      return out;
    }
    out.commands.push_back(std::move(c));
  }
  return out;
}

}  // namespace platform::qt

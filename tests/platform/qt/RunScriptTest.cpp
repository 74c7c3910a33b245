/*
 * Checks how script text is turned into commands and how a bad line is reported. Small builders
 * put together the expected commands by hand, and two tables pair script lines with such a command
 * or with a fragment of the error text. Each row is parsed in a call of its own and printed on
 * failure, so one bad row is easy to find. The last test covers lines that yield no command but
 * still count in the line numbering.
 */
#include <gtest/gtest.h>

#include "platform/qt/RunScript.h"

namespace platform::qt {
namespace {
using Kind = ScriptCommand::Kind;

// Fills the numbers in the order a script line gives them: x1, y1, x2, y2, and a fifth goes to ms.
// So {320, 900, 320, 200, 500} is a drag from (320, 900) to (320, 200) in 500 ms. Wait is the
// exception, since its single number is a time and not an x. A Wait without a number throws from
// at(0).
ScriptCommand cmd(Kind kind, std::initializer_list<double> numbers = {}, std::string text = {}) {
  ScriptCommand c;
  c.kind = kind;
  double* fields[] = {&c.x1, &c.y1, &c.x2, &c.y2};
  std::vector<double> n(numbers);
  if (kind == Kind::Wait) {
    c.ms = n.at(0);
  } else {
    for (size_t i = 0; i < n.size(); ++i) *(i < 4 ? fields[i] : &c.ms) = n[i];
  }
  c.text = std::move(text);
  c.line = 1;
  return c;
}

ScriptCommand wheel(double x, double y, double dy) {
  // The third number of a wheel line belongs in dy, while cmd would have put it into x2, so it is
  // set apart.
  ScriptCommand c = cmd(Kind::Wheel, {x, y});
  c.dy = dy;
  return c;
}

ScriptCommand settle() {
  ScriptCommand c = cmd(Kind::Settle);
  // The script line gives no time, yet the parsed command is expected to carry the limit in ms.
  c.ms = ScriptCommand::kSettleLimitMs;
  return c;
}

ScriptCommand waitText(std::string text, double ms) {
  ScriptCommand c = cmd(Kind::WaitText, {}, std::move(text));
  c.ms = ms;
  return c;
}

struct GoodLine {
  const char* line;
  ScriptCommand expected;
};

TEST(RunScript, UnderstandsEveryCommand) {
  const GoodLine table[] = {
      {"wait 300", cmd(Kind::Wait, {300})},
      {"wait 0", cmd(Kind::Wait, {0})},
      {"tap 10 20.5", cmd(Kind::Tap, {10, 20.5})},
      {"  tap\t1   2  ", cmd(Kind::Tap, {1, 2})},
      {"tap-text 登录", cmd(Kind::TapText, {}, "登录")},
      {"tap-text  Log in  now ", cmd(Kind::TapText, {}, "Log in  now")},
      {"tap-name mileage", cmd(Kind::TapName, {}, "mileage")},
      {"wait-text 欢迎 回来 3000", waitText("欢迎 回来", 3000)},
      {"wait-text 2024 0", waitText("2024", 0)},
      {"drag 320 900 320 200 500", cmd(Kind::Drag, {320, 900, 320, 200, 500})},
      {"wheel 320 600 -240.5", wheel(320, 600, -240.5)},
      {"settle", settle()},
      {"key back", cmd(Kind::KeyBack)},
      {"type hello  world", cmd(Kind::Type, {}, "hello  world")},
      {"type 车主俱乐部", cmd(Kind::Type, {}, "车主俱乐部")},
      {"shot out/first.PNG", cmd(Kind::Shot, {}, "out/first.PNG")},
      {"dump tree.json", cmd(Kind::Dump, {}, "tree.json")},
      {"deactivate", cmd(Kind::Deactivate)},
      {"activate", cmd(Kind::Activate)},
      {"quit", cmd(Kind::Quit)},
      {"close", cmd(Kind::Close)},
      {"show MY_CARPORT_SCREEN", cmd(Kind::Show, {}, "MY_CARPORT_SCREEN")},
  };
  for (const auto& row : table) {
    const auto parsed = RunScript::parse(row.line);
    // Stops the test here on a parse error, since the checks below index the first command.
    ASSERT_TRUE(parsed.ok()) << row.line << ": " << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 1u) << row.line;
    EXPECT_EQ(parsed.commands[0], row.expected) << row.line;
  }
}

TEST(RunScript, RejectsBadLinesNamingTheLine) {
  const std::pair<const char*, const char*> table[] = {
      {"jump 1 2", "unknown command \"jump\""},
      {"wait", "wait needs 1 number"},
      {"wait -5", "0 or more"},
      {"wait soon", "not a number: \"soon\""},
      {"tap 10", "tap needs 2 numbers"},
      {"tap 10 20 30", "tap needs 2 numbers"},
      {"tap 1e999 2", "not a number"},
      {"drag 1 2 3 4", "drag needs 5 numbers"},
      {"deactivate now", "deactivate takes nothing after it"},
      {"drag 1 2 3 4 -1", "0 or more"},
      {"wheel 1 2", "wheel needs 3 numbers"},
      {"wheel 1 2 down", "not a number: \"down\""},
      {"settle 300", "settle takes nothing after it"},
      {"key home", "unknown key"},
      {"key", "unknown key"},
      {"type", "type needs a text"},
      {"tap-text", "tap-text needs a text"},
      {"tap-name", "tap-name needs a name"},
      {"wait-text 3000", "wait-text needs a text and a time"},
      {"wait-text 登录", "wait-text needs a text and a time"},
      {"wait-text 登录 soon", "not a number: \"soon\""},
      {"wait-text 登录 -1", "0 or more"},
      {"shot", "shot needs a file"},
      {"shot picture.jpg", ".png"},
      {"dump", "dump needs a file"},
      {"quit now", "quit takes nothing"},
      {"close it", "close takes nothing"},
      {"show", "show needs one screen id"},
      {"show MY_CARPORT_SCREEN 1", "show needs one screen id"},
      {"Tap 1 2", "unknown command \"Tap\""},
  };
  for (const auto& [line, why] : table) {
    const auto parsed = RunScript::parse(std::string("wait 1\n") + line + "\nquit\n");
    EXPECT_FALSE(parsed.ok()) << line;
    EXPECT_NE(parsed.error.find("script line 2: "), std::string::npos) << line << " -> " << parsed.error;
    EXPECT_NE(parsed.error.find(why), std::string::npos) << line << " -> " << parsed.error;
    EXPECT_TRUE(parsed.commands.empty()) << line;
  }
}

TEST(RunScript, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
  const auto parsed = RunScript::parse("# a run\r\n\r\nwait 10\r\n   # indented comment\n\t\ntap 5 6\nquit");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.commands.size(), 3u);
  EXPECT_EQ(parsed.commands[0].line, 3);
  EXPECT_EQ(parsed.commands[1].line, 6);
  EXPECT_EQ(parsed.commands[2].kind, Kind::Quit);
  EXPECT_EQ(parsed.commands[2].line, 7);
  EXPECT_TRUE(RunScript::parse("").commands.empty());
}

}  // namespace
}  // namespace platform::qt

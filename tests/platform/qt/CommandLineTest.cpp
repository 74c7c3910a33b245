/*
 * Checks the parsing of the program's arguments: defaults, accepted values, refusals with their
 * messages, and the help switch. A small helper puts the program's name in front of the arguments
 * before they reach the parser. The last test walks the parsers' own tables of options and script
 * verbs and looks each entry up in the help text, in the README and in the parser itself.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>

#include "platform/qt/CommandLine.h"
#include "platform/qt/RunScript.h"

namespace platform::qt {
namespace {
CommandLine::Parsed parse(std::vector<std::string> args) {
  // As in argv, the first element is the program's name, so without it the first real argument
  // would be taken for that.
  args.insert(args.begin(), "sorvani");
  return CommandLine::parse(args);
}

TEST(CommandLine, DefaultsWhenNothingIsGiven) {
  const auto p = parse({});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.options.width, 640);
  EXPECT_EQ(p.options.height, 1136);
  EXPECT_FALSE(p.options.debug);
  EXPECT_FALSE(p.options.headless);
  EXPECT_EQ(p.options.settings.fontFile, CommandLine::kDefaultFont);
  EXPECT_TRUE(p.options.settings.dataDir.empty());  // main picks the user's data folder
  EXPECT_FALSE(p.options.settings.position);
}

TEST(CommandLine, ReadsEveryOption) {
  // Both spellings are mixed on purpose: most values follow as the next argument, while --probe
  // and --font carry theirs after "=".
  const auto p = parse({"--server", "http://127.0.0.1:8080/club", "--probe=https://example.org/ping", "--data-dir",
                        "/tmp/d", "--size", "320x568", "--position", "31.23,121.47", "--debug", "--headless",
                        "--startup-trace", "--script", "run.txt", "--assets", "/a", "--font=/f.ttf"});
  ASSERT_TRUE(p.ok()) << p.error;
  const auto& o = p.options;
  EXPECT_EQ(o.settings.server, "http://127.0.0.1:8080/club/");  // a base address ends in "/"
  EXPECT_EQ(o.settings.probe, "https://example.org/ping");
  EXPECT_EQ(o.settings.dataDir, "/tmp/d");
  EXPECT_EQ(o.width, 320);
  EXPECT_EQ(o.height, 568);
  ASSERT_TRUE(o.settings.position);
  EXPECT_DOUBLE_EQ(o.settings.position->latitude, 31.23);
  EXPECT_DOUBLE_EQ(o.settings.position->longitude, 121.47);
  EXPECT_TRUE(o.debug);
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.startupTrace);
  EXPECT_EQ(o.script, "run.txt");
  EXPECT_EQ(o.settings.assetsDir, "/a");
  EXPECT_EQ(o.settings.fontFile, "/f.ttf");
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand) {
  // Each row pairs the arguments with a fragment of the expected message. "--size --debug" shows
  // that another option is not swallowed as a value, "0x100" has a width of zero, "640x1136px" has
  // trailing text, and 91 lies beyond the highest latitude of 90.
  const std::pair<std::vector<std::string>, const char*> table[] = {
      {{"--bogus"}, "unknown option: --bogus"},
      {{"stray"}, "unknown argument: stray"},
      {{"--size"}, "--size needs a value"},
      {{"--size", "--debug"}, "--size needs a value"},
      {{"--size", "640"}, "WIDTHxHEIGHT"},
      {{"--size", "0x100"}, "WIDTHxHEIGHT"},
      {{"--size", "640x1136px"}, "WIDTHxHEIGHT"},
      {{"--size", "99999x100"}, "WIDTHxHEIGHT"},
      {{"--position", "31.2"}, "LATITUDE,LONGITUDE"},
      {{"--position", "91,0"}, "LATITUDE,LONGITUDE"},
      {{"--server", "ftp://x/"}, "http:// or https://"},
      {{"--server", "127.0.0.1"}, "http:// or https://"},
      {{"--debug=yes"}, "takes no value"},
      {{"--data-dir="}, "needs a value"},
      {{"--script", "a", "--shot", "b.png"}, "do not go together"},
  };
  for (const auto& [args, why] : table) {
    const auto p = parse(args);
    EXPECT_FALSE(p.ok()) << args[0];
    EXPECT_NE(p.error.find(why), std::string::npos) << args[0] << " -> " << p.error;
  }
  EXPECT_NE(std::string(CommandLine::usage()).find("--shot FILE"), std::string::npos);
}

TEST(CommandLine, HelpIsASwitchOfItsOwn) {
  const auto p = parse({"--help"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_TRUE(p.options.showHelp);
  EXPECT_FALSE(parse({}).options.showHelp);
  // A switch refuses a value even when it looks like a yes.
  EXPECT_EQ(parse({"--help=1"}).error, "--help takes no value");
}

// The lists come from the parsers' own tables, and every entry of them is checked to be
// taken by its parser, so neither the help nor the README can fall behind the parsers.
TEST(CommandLine, TheHelpAndTheReadmeNameEveryOptionAndEveryScriptVerb) {
  const std::string help = CommandLine::helpText();
  std::ifstream readmeFile(std::string(SORVANI_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(readmeFile.good());
  const std::string readme{std::istreambuf_iterator<char>(readmeFile), {}};

  // A lower bound, so that an empty or shortened table cannot make the loop below pass by checking
  // nothing.
  ASSERT_GE(CommandLine::options().size(), 13u);
  for (const CommandLine::Option& o : CommandLine::options()) {
    const std::string name(o.name);
    const std::string spelled = o.value.empty() ? name : name + " " + std::string(o.value);
    // The line start and indent in front and the space behind make this match an entry of the
    // list, not a mention in running text or the beginning of a longer name.
    EXPECT_NE(help.find("\n  " + spelled + " "), std::string::npos) << spelled << " is missing from:\n" << help;
    EXPECT_NE(readme.find("\n    " + spelled + " "), std::string::npos) << spelled << " is missing from the README";
    EXPECT_FALSE(o.help.empty()) << name;
    // "x" is a poor value for some options, --size for one, so an error is allowed here as long as
    // it is not "unknown option".
    const auto p = o.value.empty() ? parse({name}) : parse({name, "x"});
    EXPECT_EQ(p.error.find("unknown option"), std::string::npos) << name << ": " << p.error;
  }

  // The README lists the verbs in the --script option's text, wrapped over its lines.
  std::string flatReadme;
  // Folds each run of white space into one space and drops it at the very start, so "a\n      b"
  // becomes "a b" and a verb split from its arguments by a line break is still found.
  for (const char ch : readme)
    if (!std::isspace(static_cast<unsigned char>(ch)) || (!flatReadme.empty() && flatReadme.back() != ' '))
      flatReadme += std::isspace(static_cast<unsigned char>(ch)) ? ' ' : ch;
  const size_t scriptAt = flatReadme.find(" --script FILE ");
  ASSERT_NE(scriptAt, std::string::npos);
  // Cuts out the text from --script up to the next --shot, so a verb's name elsewhere in the
  // README does not count.
  const std::string readmeVerbs = flatReadme.substr(scriptAt, flatReadme.find(" --shot ", scriptAt) - scriptAt);

  ASSERT_GE(RunScript::verbs().size(), 11u);
  for (const RunScript::Verb& v : RunScript::verbs()) {
    const std::string name(v.name);
    const std::string spelled = v.arguments.empty() ? name : name + " " + std::string(v.arguments);
    EXPECT_NE(help.find("\n  " + spelled + " "), std::string::npos) << spelled << " is missing from:\n" << help;
    // A verb is followed by a comma or a space; the space in front keeps the tail of a longer word
    // from matching.
    const bool inReadme = readmeVerbs.find(" " + spelled + ",") != std::string::npos ||
                          readmeVerbs.find(" " + spelled + " ") != std::string::npos;
    EXPECT_TRUE(inReadme) << spelled << " is missing from the README's verbs: " << readmeVerbs;
    EXPECT_FALSE(v.help.empty()) << name;
    // The bare name may lack arguments the verb needs, so other errors pass and just "unknown
    // command" fails.
    const auto p = RunScript::parse(name);
    EXPECT_EQ(p.error.find("unknown command"), std::string::npos) << name << ": " << p.error;
  }
}

}  // namespace
}  // namespace platform::qt

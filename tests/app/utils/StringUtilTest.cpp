/*
 * Checks the text helpers against tables of inputs and expected results: filling numbered
 * placeholders from an argument list, and two blank checks of different strictness. A failing row
 * prints its own text, which identifies it in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/utils/StringUtil.h"

using app::StringUtil;
using platform::runtime::Value;
using platform::runtime::ValueList;

TEST(StringUtil, SubstituteTable) {
  struct Case {
    std::optional<std::string> text;
    ValueList args;
    std::string expected;
  };
  const Case cases[] = {
      {"{0}-{1}-{0}", {Value::array({"x", "y"})}, "x-y-x"},  // one list argument is spread
      {"{0}-{1}-{0}", {Value::array({"x"})}, "x-{1}-x"},     // a placeholder without argument stays
      {"{0}-{1}", {"x", "y"}, "x-y"},
      {"{0}(共{1}帖)", {12, 3.5}, "12(共3.5帖)"},
      {"{0}|{1}|{2}|{3}", {std::nan(""), true, Value::null(), Value::undefined()}, "NaN|true|null|null"},
      {"{0}", {"$1 and $&"}, "$1 and $&"},  // arguments are copied literally
      {"{1}{0}", {"a", "b"}, "ba"},
      {"no placeholder", {"a"}, "no placeholder"},
      {"{0}", {}, "{0}"},
      {std::nullopt, {"a"}, ""},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) {
    // The view borrows the row's string, so the row must outlive the call. A missing text stays
    // nullopt and, like an empty one, gives an empty result.
    const std::optional<std::string_view> text = c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
    EXPECT_EQ(StringUtil::substitute(text, c.args), c.expected) << c.text.value_or("<none>");
  }
  EXPECT_EQ(StringUtil::substitute("{0}次阅读", {128}), "128次阅读");
  // With a second argument the list is one argument of its own, not spread.
  const std::string mixed = StringUtil::substitute("{0}|{1}", {Value::array({"x", "y"}), "z"});
  // How the list itself is printed is left open; z must still fill {1}.
  EXPECT_NE(mixed, "x|y");
  EXPECT_TRUE(mixed.ends_with("|z")) << mixed;
}

TEST(StringUtil, BlankChecks) {
  struct Case {
    std::string text;
    bool checkSpace;
    bool checkSpace2;
  };
  // "a b" tells the two apart: checkSpace fails on a blank anywhere, checkSpace2 only when there
  // is nothing but blanks.
  const Case cases[] = {
      {"", false, false}, {" ", false, false}, {"abc", true, true}, {"a b", false, true}, {"  x", false, true},
      {"\t", true, true},  // only the blank counts as a blank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtil::checkSpace(c.text), c.checkSpace) << "'" << c.text << "'";
    EXPECT_EQ(StringUtil::checkSpace2(c.text), c.checkSpace2) << "'" << c.text << "'";
  }
}

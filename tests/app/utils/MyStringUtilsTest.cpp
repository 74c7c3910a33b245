/*
 * Checks the string helper reached through a single shared instance: XML entities, trimming,
 * replacing, parsing of numbers and booleans, percent-encoding and index-based access. Positions
 * count UTF-16 units although the texts are UTF-8, so many expected numbers differ from byte
 * offsets. Odd input is mostly answered with a fallback such as -1, an empty text or the unchanged
 * input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/utils/MyStringUtils.h"

namespace {

app::MyStringUtils& su() { return app::MyStringUtils::getInstance(); }

}  // namespace

TEST(MyStringUtils, IsOneInstance) { EXPECT_EQ(&su(), &app::MyStringUtils::getInstance()); }

TEST(MyStringUtils, XmlEntitiesInTableOrder) {
  // The ampersand has to be replaced before the other characters; otherwise the "&" of a fresh
  // "&lt;" would be encoded again.
  EXPECT_EQ(su().encodeXML("a<b> & \"c\" 'd' ß"),
            "a&lt;b&gt;&nbsp;&amp;&nbsp;&quot;c&quot;&nbsp;&apos;d&apos;&nbsp;&szlig;");
  EXPECT_EQ(su().decodeXML("a&lt;b&gt;&nbsp;&amp;&nbsp;&quot;c&quot;&apos;&szlig;"), "a<b> & \"c\"'ß");
  // "&amp;" comes first in the table, so a decoded ampersand can start the next entity.
  EXPECT_EQ(su().decodeXML("&amp;lt;"), "<");
  EXPECT_EQ(su().decodeXML(su().encodeXML("x & y")), "x & y");
}

TEST(MyStringUtils, TrimAndEmpty) {
  EXPECT_EQ(su().trim(" \t\r\n\f abc \n"), "abc");
  EXPECT_EQ(su().trim("a b"), "a b");
  // The one-sided trims remove spaces only and stop at the tab, while trim also takes tabs, line
  // ends and form feeds.
  EXPECT_EQ(su().trimLeadingWhitespace("  \tabc  "), "\tabc  ");
  EXPECT_EQ(su().trimTrailingWhitespace("  abc\t  "), "  abc\t");
  EXPECT_EQ(su().trimTrailingWhitespace("   "), "");
  EXPECT_TRUE(su().isEmpty(""));
  EXPECT_TRUE(su().isEmpty(" \t\n"));
  EXPECT_FALSE(su().isEmpty(" x "));
}

TEST(MyStringUtils, ReplaceAndAffixes) {
  EXPECT_EQ(su().replace("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(su().replaceAll("a-b-c", "-", "+"), "a+b+c");
  EXPECT_EQ(su().replaceAll("abc", "x", "+"), "abc");
  // Placeholders count from 1, and each parameter fills only the first match, so the second {#1}
  // remains.
  EXPECT_EQ(su().replaceVariableWithParams("{#1} and {#2}, {#1}", {"x", 2}), "x and 2, {#1}");

  EXPECT_TRUE(su().startsWith("http://club", "http"));
  EXPECT_FALSE(su().startsWith("http", "http://club"));
  EXPECT_FALSE(su().startsWith("http", " "));  // empty after trimming
  EXPECT_FALSE(su().startsWith("HTTP://club", "http"));
  EXPECT_TRUE(su().startsWithIgnoreCase("HTTP://club", "http"));
  EXPECT_TRUE(su().endsWith("photo.JPG", ".JPG"));
  EXPECT_FALSE(su().endsWith("photo.JPG", ".jpg"));
  EXPECT_TRUE(su().endsWithIgnoreCase("photo.JPG", ".jpg"));
  EXPECT_TRUE(su().equalsIgnoreCase("Yes", "yES"));
}

TEST(MyStringUtils, NumericAndBoolean) {
  struct Case {
    const char* text;
    bool numeric;
  };
  // Digits must follow a decimal point or an exponent mark, so ".5" passes but "1." and "1e" do
  // not. Surrounding blanks are refused, unlike in booleanValue.
  const Case cases[] = {{"-1.5e3", true}, {".5", true},  {"+12", true},  {"1e-7", true}, {"0", true},
                        {"1.", false},    {"", false},   {"+", false},   {".", false},   {"1e", false},
                        {"1.2.3", false}, {" 1", false}, {"abc", false}, {"1E+2", true}, {"-.5E2", true}};
  for (const Case& c : cases) EXPECT_EQ(su().isNumeric(c.text), c.numeric) << "'" << c.text << "'";

  // Case and outer blanks are ignored, but the list of words is closed: "t" counts as true and "y"
  // does not.
  for (const char* yes : {"true", " TRUE ", "t", "Yes", "1"}) EXPECT_TRUE(su().booleanValue(yes)) << yes;
  for (const char* no : {"false", "", "0", "y", "on"}) EXPECT_FALSE(su().booleanValue(no)) << no;
}

TEST(MyStringUtils, PercentEncoding) {
  EXPECT_EQ(su().encodeUTF("a b&c=中"), "a%20b%26c%3D%E4%B8%AD");
  // These marks pass through unescaped, as in JavaScript's encodeURIComponent.
  EXPECT_EQ(su().encodeUTF("-_.!~*'()"), "-_.!~*'()");
  EXPECT_EQ(su().decodeUTF("a%20b%26c%3D%E4%B8%AD"), "a b&c=中");
  EXPECT_EQ(su().decodeUTF("100%"), "100%");         // a malformed escape stays
  EXPECT_EQ(su().decodeUTF("%E4%B8x"), "%E4%B8x");   // half a character stays
  // A bad escape does not stop the decoding: "%zz" stays and "%41" still becomes "A".
  EXPECT_EQ(su().decodeUTF("%zz%41"), "%zzA");
}

TEST(MyStringUtils, PlainOperationsCountUtf16Units) {
  // Six units, at positions 0 to 5; in bytes the "a" would stand at 6 instead of 2.
  const std::string s = "中文abc文";
  EXPECT_EQ(su().indexOf(s, "a"), 2);
  EXPECT_EQ(su().indexOf(s, "文", 2), 5);
  EXPECT_EQ(su().indexOf(s, "x"), -1);
  EXPECT_EQ(su().lastIndexOf(s, "文"), 5);
  // The search runs backwards from position 4, so the match at 5 is passed over.
  EXPECT_EQ(su().lastIndexOf(s, "文", 4), 1);
  // The second number is an end position, not included; in substr below it is a length, so (1, 3)
  // and (1, 2) give the same text.
  EXPECT_EQ(su().subString(s, 1, 3), "文a");
  EXPECT_EQ(su().subString(s, 2), "abc文");
  EXPECT_EQ(su().substr(s, 1, 2), "文a");
  // A negative start counts from the end: 6 - 2 = 4, which is the "c".
  EXPECT_EQ(su().substr(s, -2), "c文");
  EXPECT_EQ(su().charAt(s, 1), "文");
  EXPECT_EQ(su().charAt(s, 9), "");
  EXPECT_EQ(su().charCodeAt(s, 0), 0x4E2D);
  EXPECT_EQ(su().charCodeAt(s, 9), -1);

  // The literal is split because "b" is a hex digit and would be read as part of the \x80 escape.
  const std::string emoji = "a\xF0\x9F\x98\x80" "b";
  EXPECT_EQ(su().indexOf(emoji, "b"), 3);  // the emoji is two units
  // Reversing and splitting into characters keep the emoji's two units together; swapping them
  // would leave an invalid pair.
  EXPECT_EQ(su().reverse(emoji), "b\xF0\x9F\x98\x80" "a");
  EXPECT_EQ(su().toArray(emoji), (std::vector<std::string>{"a", "\xF0\x9F\x98\x80", "b"}));
  EXPECT_EQ(su().split("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
  // An empty text yields one empty piece, not an empty list.
  EXPECT_EQ(su().split("", ","), std::vector<std::string>{""});
  EXPECT_TRUE(su().contains(s, "abc"));
  EXPECT_EQ(su().toUpperCase("abC中"), "ABC中");
  EXPECT_EQ(su().toLowerCase("AbC中"), "abc中");
}

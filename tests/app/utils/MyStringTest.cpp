/*
 * Checks the text helpers: letter case, number padding, character classes, mask search, and
 * lengths under several measures. The lengths need care, because the same text is counted in
 * weighted UTF-16 units, in encoded bytes or in compressed bytes, depending on the method. Each
 * test stands alone and calls the helpers directly, with no setup.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/utils/MyString.h"

using app::MyString;

TEST(MyString, FirstLetterCase) {
  struct Case {
    std::string in, lowerFirst, upperFirst, firstUpper;
  };
  // The last column differs from the one before it by also lowering the rest: PassKey becomes
  // Passkey.
  const Case cases[] = {
      {"Uid", "uid", "Uid", "Uid"},
      {"PassKey", "passKey", "PassKey", "Passkey"},
      {"roleVO", "roleVO", "RoleVO", "Rolevo"},
      {"a", "a", "A", "A"},
      {"", "", "", ""},
      {"中文Key", "中文Key", "中文Key", "中文key"},  // no case: the first character stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MyString::toLowerCaseFirstOne(c.in), c.lowerFirst) << c.in;
    EXPECT_EQ(MyString::toUpperCaseFirstOne(c.in), c.upperFirst) << c.in;
    EXPECT_EQ(MyString::toFirstUpperCase(c.in), c.firstUpper) << c.in;
  }
}

TEST(MyString, NumberTexts) {
  // The first argument is a minimum width; longer numbers are not cut.
  EXPECT_EQ(MyString::addZero(2, 5), "05");
  EXPECT_EQ(MyString::addZero(2, 12), "12");
  EXPECT_EQ(MyString::addZero(2, 123), "123");
  EXPECT_EQ(MyString::addZero(4, 0), "0000");

  // This too is a minimum: 5.125 keeps its third decimal, and asking for 0 decimals still leaves
  // one.
  EXPECT_EQ(MyString::addZeroFromDecimals(2, 5), "5.00");
  EXPECT_EQ(MyString::addZeroFromDecimals(2, 5.5), "5.50");
  EXPECT_EQ(MyString::addZeroFromDecimals(2, 5.125), "5.125");
  EXPECT_EQ(MyString::addZeroFromDecimals(0, 5), "5.0");

  // Commas go in every three characters from the right, so 9876543 splits as 9, 876, 543.
  EXPECT_EQ(MyString::addComma(9876543), "9,876,543");
  EXPECT_EQ(MyString::addComma(123), "123");
  EXPECT_EQ(MyString::addComma(1234), "1,234");
  EXPECT_EQ(MyString::addComma(-123), "-,123");  // every character counts, the sign too
}

TEST(MyString, CharacterClassesAndMasks) {
  // Spaces count as letters here, and an empty text passes because it holds no offending
  // character.
  EXPECT_TRUE(MyString::isOnlyLetter("Hello World"));
  EXPECT_TRUE(MyString::isOnlyLetter(""));
  EXPECT_FALSE(MyString::isOnlyLetter("abc1"));
  EXPECT_FALSE(MyString::isOnlyLetter("中"));
  // The decimal point is accepted but a sign is not; isOnlyUint refuses the point as well.
  EXPECT_TRUE(MyString::isOnlyNumber("3.14"));
  EXPECT_FALSE(MyString::isOnlyNumber("-3"));
  EXPECT_TRUE(MyString::isOnlyUint("2014"));
  EXPECT_FALSE(MyString::isOnlyUint("20.14"));

  EXPECT_TRUE(MyString::hasMaskString("Windows 7", "Windows"));
  EXPECT_FALSE(MyString::hasMaskString("Linux 3.4", "Windows"));
  // An empty mask matches nothing, unlike a plain substring search, which finds an empty text
  // anywhere.
  EXPECT_FALSE(MyString::hasMaskString("Windows 7", ""));
  EXPECT_FALSE(MyString::hasMaskString("", ""));
  EXPECT_FALSE(MyString::hasMaskString("", "Windows"));
  const std::vector<std::string> masks{"back.html", "close.html"};
  EXPECT_TRUE(MyString::hasMaskStringInList("http://club/close.html?x=1", masks));
  EXPECT_FALSE(MyString::hasMaskStringInList("http://club/index.html", masks));
  EXPECT_FALSE(MyString::hasMaskStringInList("", masks));
  EXPECT_FALSE(MyString::hasMaskStringInList("back.html", {}));

  EXPECT_EQ(MyString::getEventHtmlString("more"), "<a href='event:#'>more</a>");
  // The second argument names the event after "event:"; without it a "#" stands there.
  EXPECT_EQ(MyString::getEventHtmlString("more", "open"), "<a href='event:open'>more</a>");
  // The name is what follows the last separator, whether that is "::" or "$".
  EXPECT_EQ(MyString::getClassName("app.event::NewsEvent"), "NewsEvent");
  EXPECT_EQ(MyString::getClassName("app::model::NewsSimpleVO"), "NewsSimpleVO");
  EXPECT_EQ(MyString::getClassName("global.as$Main"), "Main");
}

TEST(MyString, CountsInUtf16Units) {
  EXPECT_EQ(MyString::getChineseAndEnglishLength(""), 0);
  // Each Chinese character weighs 2 and each Latin letter 1: 1 + 1 + 2 + 2 = 6. An emoji's two
  // units weigh 2 each, hence the 4 below.
  EXPECT_EQ(MyString::getChineseAndEnglishLength("ab中文"), 6);
  EXPECT_EQ(MyString::getChineseAndEnglishLength("é"), 1);               // code 233 counts 1
  EXPECT_EQ(MyString::getChineseAndEnglishLength("\xF0\x9F\x98\x80"), 4);  // an emoji is two units

  EXPECT_TRUE(MyString::splitAboutSize("", 1).empty());
  // A size of 1 means 1024, so the cut falls right after the last "a" and the Chinese characters
  // stay whole. A size of 0 does not split at all.
  std::string text(1024, 'a');
  text += "中中";  // 1026 units, 1030 bytes
  const auto pieces = MyString::splitAboutSize(text, 1);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], std::string(1024, 'a'));
  EXPECT_EQ(pieces[1], "中中");
  EXPECT_EQ(MyString::splitAboutSize("abc", 0), std::vector<std::string>{"abc"});
}

TEST(MyString, ByteLengthEncodesInGb2312AndCompresses) {
  // Two bytes per Chinese character in the simplified-Chinese set, not UTF-8's three.
  EXPECT_EQ(MyString::getByteLegth("中文ab"), 6);
  EXPECT_EQ(MyString::getByteLegth("中文ab", false, "B", "utf-8"), 8);
  // A character the set lacks is written as one "?".
  EXPECT_EQ(MyString::getByteLegth("a\xF0\x9F\x98\x80"), 2);

  // The compressed size can vary with the zlib build, so it is held between bounds; below 200 for
  // 4096 equal bytes proves that compression took place.
  const std::string reply(4096, 'x');
  const double compressed = MyString::getByteLegth(reply, true);
  EXPECT_GT(compressed, 8);  // zlib header and checksum at least
  EXPECT_LT(compressed, 200);
  // K divides by 1024 and M by 1024 * 1024, keeping the fraction.
  EXPECT_DOUBLE_EQ(MyString::getByteLegth(reply, true, "K"), compressed / 1024);
  EXPECT_DOUBLE_EQ(MyString::getByteLegth(reply, true, "M"), compressed / 1048576);
  EXPECT_DOUBLE_EQ(MyString::getByteLegth(reply, false, "K"), 4.0);

  // The message is compared too, which EXPECT_THROW alone would not do.
  try {
    MyString::getByteLegth(reply, true, "KB");
    FAIL() << "a unit other than B, K or M must throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "参数只能使用B、K、M");
  }
}

/*
 * Checks how a small subset of HTML becomes styled text, meaning a UTF-16 string with spans of
 * formats, and how that text is written back. One table compares only the characters left after
 * parsing, another only the formats at chosen positions, and the remaining tests cover extreme
 * input, plain mode and the round trip. PrintTo sits outside the anonymous namespace, next to
 * StyledText's own name, because GoogleTest finds it by argument-dependent lookup when it prints a
 * failed comparison.
 */
#include "platform/display/HtmlText.h"

#include <gtest/gtest.h>

#include "platform/base/Utf16.h"

namespace platform::display {

// Readable failures: the text and each span's range and main fields.
void PrintTo(const StyledText& s, std::ostream* os) {
  *os << '"' << runtime::Utf16::fromUtf16(s.text()) << '"';
  // In the output "?" and -1 stand for an unset field. Colour, the style flags and alignment fall
  // back to ordinary values instead, so there an unset field looks the same as black, false or
  // Left.
  for (const auto& span : s.spans()) {
    const TextFormat& f = span.format;
    *os << " [" << span.begin << "," << span.end << ") font=" << f.font.value_or("?") << " size=" << f.size.value_or(-1)
        << " color=" << f.color.value_or(0) << " b=" << f.bold.value_or(false) << " i=" << f.italic.value_or(false)
        << " u=" << f.underline.value_or(false) << " ls=" << f.letterSpacing.value_or(-1)
        << " align=" << int(f.align.value_or(TextAlign::Left)) << " lm=" << f.leftMargin.value_or(-1)
        << " ind=" << f.indent.value_or(-1);
  }
}

namespace {

using runtime::Utf16;

// Parses with an empty base format, since only the characters matter here, and converts to UTF-8
// so that cases can be written as ordinary literals.
std::string textOf(std::string_view html) { return Utf16::fromUtf16(HtmlText::parse(html, {}).text()); }

// The name becomes part of the test's name, so it must be unique and hold only characters
// GoogleTest accepts there. The texts are std::string because one case contains a NUL, which would
// end a C string early.
struct TextCase {
  const char* name;
  std::string html;
  std::string text;
};

class HtmlTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(HtmlTextCases, GivesTheText) { EXPECT_EQ(textOf(GetParam().html), GetParam().text) << GetParam().html; }

// Some rules behind the cases: a malformed or unknown entity stays as typed, while a well-formed
// reference to an invalid code point turns into U+FFFD. Paragraphs are separated by a break, not
// ended by one, so two of them give "a\nb" and an empty one between them adds a second break.
// Unknown tags vanish but their content stays, whereas script and style lose their content too.
// The control character case passes its length, 8, to keep the NUL, and splits the literal so that
// the b is not read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Subset, HtmlTextCases,
    ::testing::Values(
        TextCase{"plain", "hello world", "hello world"},
        TextCase{"styles", "<b>bold</b> <I>it</I> <u>un</u>", "bold it un"},
        TextCase{"entities", "&lt;b&gt; &amp; &quot;&apos; &#65;&#x42;&#X43;&nbsp;", "<b> & \"' ABC\u00A0"},
        TextCase{"unknownEntity", "&foo; & &amp x &#; &#xZZ;", "&foo; & &amp x &#; &#xZZ;"},
        TextCase{"badCodePoints", "&#0;&#xD800;&#99999999999;&#x110000;", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        TextCase{"breaks", "a<br>b<BR/>c", "a\nb\nc"},
        TextCase{"paragraphs", "<p>a</p><p>b</p>", "a\nb"},
        TextCase{"paragraphAfterText", "x<p>y</p>z", "x\ny\nz"},
        TextCase{"unclosedParagraphs", "<p>a<p>b", "a\nb"},
        TextCase{"emptyParagraph", "<p>a</p><p></p><p>b</p>", "a\n\nb"},
        TextCase{"lineEnds", "a\r\nb\rc\nd", "a\nb\nc\nd"},
        TextCase{"lessThanAsText", "1 < 2 and 3<4, a <= b", "1 < 2 and 3<4, a <= b"},
        TextCase{"attributeWithBracket", "<font face=\"a>b\">t</font>", "t"},
        TextCase{"unknownTags", "<div><span class=x>t</span></div><table><tr><td>u</td></tr></table>", "tu"},
        TextCase{"controlCharacters", std::string("a\x01" "b\0c\x7F\td", 8), "abc\td"},
        // Hostile input: nothing runs, loads or links; no markup is printed.
        TextCase{"script", "a<script>alert('<b>x</b>')</script>b", "ab"},
        TextCase{"scriptUpperCase", "a<SCRIPT type=x>alert(1)</ScRiPt >b", "ab"},
        TextCase{"unclosedScript", "a<script>alert(1)", "a"},
        TextCase{"style", "<style>p { color: red }</style>t", "t"},
        TextCase{"image", "a<img src=\"http://evil.example/x.png\" onerror=\"alert(1)\">b", "ab"},
        TextCase{"eventLink", "<a href=\"event:logout\">tap</a> here", "tap here"},
        TextCase{"scriptLink", "<a href='javascript:alert(1)'><b>x</b></a>", "x"},
        TextCase{"iframeAndObject", "<iframe src=x></iframe><object data=y><embed src=z></object>t", "t"},
        TextCase{"unterminatedTag", "ok <img src=x onerror=alert(1)", "ok "},
        TextCase{"unterminatedQuote", "ok <font face=\"x>y", "ok "},
        TextCase{"comment", "a<!-- <b>hidden</b> -->b", "ab"},
        TextCase{"unterminatedComment", "a<!-- hidden", "a"},
        TextCase{"declarations", "<!DOCTYPE html><?xml version='1.0'?><![CDATA[x]]>t", "t"},
        TextCase{"strayEndTags", "</b>stray</i></p></font>", "stray"},
        TextCase{"unclosedStyles", "<b>bold <i>both", "bold both"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Compares only the fields the expectation sets.
void expectFields(const TextFormat& actual, const TextFormat& expected, const std::string& where) {
  // Generic because the fields are optionals of different types. The condition asks whether the
  // expectation is set, not whether it is true, so an expected bold = false is still compared. An
  // unset actual field differs from any set expectation and fails.
  auto check = [&](const auto& a, const auto& e) {
    if (e) {
      EXPECT_EQ(a, e) << where;
    }
  };
  check(actual.font, expected.font);
  check(actual.size, expected.size);
  check(actual.color, expected.color);
  check(actual.bold, expected.bold);
  check(actual.italic, expected.italic);
  check(actual.underline, expected.underline);
  check(actual.letterSpacing, expected.letterSpacing);
  check(actual.align, expected.align);
  check(actual.leftMargin, expected.leftMargin);
  check(actual.rightMargin, expected.rightMargin);
  check(actual.indent, expected.indent);
  check(actual.leading, expected.leading);
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. Fields they
// leave alone stay unset and are skipped by expectFields.
TextFormat fmt(void (*set)(TextFormat&)) {
  TextFormat f;
  set(f);
  return f;
}

TEST(HtmlText, FormatsOfTheSubset) {
  struct Case {
    std::string html;
    // Counts UTF-16 units of the parsed text, not of the HTML: in the two-paragraph case the text
    // is "x\ny", so index 2 is the y.
    int index;
    TextFormat expected;
  };
  TextFormat base;
  // Relative sizes build on this and on the enclosing tag: +4 gives 12 + 4 = 16, and -6 nested
  // inside it gives 16 - 6 = 10, not 6. The base colour is an unusual one so that a rejected
  // colour value visibly leaves it in place.
  base.size = 12;
  base.color = 0x123456;
  const Case cases[] = {
      {"<b>x</b>y", 0, fmt([](TextFormat& f) { f.bold = true; })},
      {"<b>x</b>y", 1, fmt([](TextFormat& f) { f.bold = false; })},
      {"<i><u>x</u></i>", 0, fmt([](TextFormat& f) { f.italic = true, f.underline = true; })},
      {"<font color=\"#FF0000\" size=\"20\" face=\"Serif\">x</font>", 0,
       fmt([](TextFormat& f) { f.color = 0xFF0000, f.size = 20, f.font = "Serif"; })},
      {"<font size=\"+4\">x<font size=\"-6\">y</font></font>", 0, fmt([](TextFormat& f) { f.size = 16; })},
      {"<font size=\"+4\">x<font size=\"-6\">y</font></font>", 1, fmt([](TextFormat& f) { f.size = 10; })},
      {"<font size=\"99999\">x</font>", 0, fmt([](TextFormat& f) { f.size = HtmlText::kMaxSize; })},
      {"<font size=\"0\">x</font>", 0, fmt([](TextFormat& f) { f.size = HtmlText::kMinSize; })},
      {"<font letterspacing=\"7.5\">x</font>", 0, fmt([](TextFormat& f) { f.letterSpacing = 7.5; })},
      // Values outside the subset leave the format as it was.
      {"<font color=\"red\" size=\"big\">x</font>", 0, fmt([](TextFormat& f) { f.color = 0x123456, f.size = 12; })},
      {"<font color=\"javascript:alert(1)\">x</font>", 0, fmt([](TextFormat& f) { f.color = 0x123456; })},
      {"<p align=\"CENTER\">x</p>", 0, fmt([](TextFormat& f) { f.align = TextAlign::Center; })},
      {"<p align=\"justify\">x</p><p>y</p>", 2, fmt([](TextFormat& f) { f.align = TextAlign::Left; })},
      {"<textformat leftmargin=\"10\" rightmargin=\"12\" indent=\"80\" leading=\"10\"><p>x</p></textformat>", 0,
       fmt([](TextFormat& f) { f.leftMargin = 10, f.rightMargin = 12, f.indent = 80, f.leading = 10; })},
      {"<a href=\"event:x\">x</a>", 0, fmt([](TextFormat& f) { f.underline = false, f.color = 0x123456; })},
  };
  for (const auto& c : cases) {
    const StyledText s = HtmlText::parse(c.html, base);
    const TextFormat* f = s.formatAt(c.index);
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(f, nullptr) << c.html;
    expectFields(*f, c.expected, c.html + " @" + std::to_string(c.index));
  }
}

TEST(HtmlText, DeepNestingIsBoundedAndKeepsTheText) {
  std::string html;
  // None of these tags is ever closed, so the parser faces 200,000 open elements at once; one call
  // per level could exhaust the stack.
  for (int i = 0; i < 100000; ++i) html += "<b><font size=\"+1\">";
  html += "x";
  const StyledText s = HtmlText::parse(html, {});
  EXPECT_EQ(s.text(), u"x");
  EXPECT_EQ(s.formatAt(0)->bold, true);
  // A hundred thousand steps of +1 would go far past the limit, so the clamp must hold for
  // relative sizes as well as absolute ones.
  EXPECT_LE(*s.formatAt(0)->size, HtmlText::kMaxSize);
}

TEST(HtmlText, PathologicalInputTakesLinearTime) {
  // Each would take hours if a scan restarted at every character.
  const std::string ampersands(2'000'000, '&');
  // No ampersand starts a valid entity, so each one stays as a character and the length equals the
  // input's.
  EXPECT_EQ(HtmlText::parse(ampersands, {}).length(), 2'000'000);
  std::string brackets;
  // A "<" followed by "=" opens no tag, so all four characters of each piece are text: 500,000 * 4
  // = 2,000,000.
  for (int i = 0; i < 500'000; ++i) brackets += "a <=";
  EXPECT_EQ(HtmlText::parse(brackets, {}).length(), 2'000'000);
  std::string tags;
  // The end tag matches no open b, so the font elements pile up and each unmatched end tag meets
  // an ever deeper nest. Only the x of each piece remains as text.
  for (int i = 0; i < 200'000; ++i) tags += "<font size=1>x</b>";
  EXPECT_EQ(HtmlText::parse(tags, {}).length(), 200'000);
}

// Tags and entities stay as typed, yet line ends are still normalised, so "\r\n" becomes "\n". The
// whole text is one span, and bold reads as false although the given format left it unset.
TEST(HtmlText, PlainModeShowsMarkupLiterally) {
  const StyledText s = HtmlText::plain("<b>x</b> &amp;\r\ny", {});
  EXPECT_EQ(Utf16::fromUtf16(s.text()), "<b>x</b> &amp;\ny");
  EXPECT_EQ(s.spans().size(), 1u);
  EXPECT_EQ(s.formatAt(0)->bold, false);
}

TEST(HtmlText, SerialisedTextParsesBackToTheSame) {
  // Starts from the full defaults because parsing fills in fields that its base format leaves
  // unset; a sparse format here would not compare equal after the round trip.
  const TextFormat base = TextFormat::defaults();
  TextFormat title = base;
  title.bold = true;
  title.size = 30;
  title.color = 0x0066AF;
  title.align = TextAlign::Center;
  TextFormat body = base;
  body.font = "WenQuanYi Micro Hei";
  body.leftMargin = 10;
  body.rightMargin = 10;
  body.indent = 80;
  body.leading = 10;
  // Copied from body because both end up in the same paragraph, which keeps its margins, indent
  // and leading uniform. Only the character fields change, including a fractional letter spacing.
  TextFormat placeholder = body;
  placeholder.size = 32;
  placeholder.letterSpacing = 13.5;
  placeholder.italic = true;
  placeholder.underline = true;

  StyledText s;
  // The brackets, ampersand and quotes would be read as markup if they were written out unescaped.
  s.append(u"Title <&> \"q\"\n", title);
  s.append(u"\n", base);  // an empty paragraph
  s.append(u"body 汉字 😀 ", body);
  // An ideographic space in a span of its own: it has to survive as text, with its format, rather
  // than be dropped as blank.
  s.append(u"\u3000", placeholder);
  s.append(u" end\n", body);  // the text ends with an empty paragraph

  const std::string html = HtmlText::toHtml(s);
  // Parsed with an empty base, so every value that differs from the defaults has to come from the
  // HTML itself. The comparison covers the spans as well as the characters.
  EXPECT_EQ(HtmlText::parse(html, {}), s) << html;
  // An empty text gives no markup at all, not an empty paragraph.
  EXPECT_EQ(HtmlText::toHtml(StyledText()), "");
}

}  // namespace
}  // namespace platform::display

/*
 * Checks that a text engine keeps finished layouts and hands the same one back for an equal text
 * with equal options. Comparing the returned pointers shows reuse, and layoutsMade() counts the
 * layouts really computed. The fixture installs its own engine in the shared slot, so a test can
 * ask the engine directly or go through text fields and read the same counter. Changed fonts and
 * the limits on what is kept make the engine compute again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"
#include "platform/display/classic/ClassicTextField.h"
#include "platform/display/RecordingPainter.h"
#include "platform/testing/FixedTextEngine.h"

namespace platform::display {
namespace {

using platform::testing::FixedTextEngine;

TextFormat sized(double size) {
  TextFormat f;
  f.size = size;
  return f;
}

LayoutOptions wrappedAt(double width) {
  LayoutOptions o;
  o.width = width;
  o.wordWrap = true;
  return o;
}

class TextLayoutReuseTest : public ::testing::Test {
 protected:
  // The previous engine is read before the swap in the body, so the destructor can put it back
  // while engine_ still exists.
  TextLayoutReuseTest() : before_(TextEngine::instance()) { TextEngine::setInstance(&engine_); }
  ~TextLayoutReuseTest() override { TextEngine::setInstance(before_); }

  FixedTextEngine engine_;
  TextEngine* before_;
};

TEST_F(TextLayoutReuseTest, TheSameTextAndOptionsAreLaidOutOnceAndAnyChangeLaysOutAgain) {
  const StyledText base = HtmlText::parse("club <b>news</b> for every member", sized(20));
  const auto first = engine_.layout(base, wrappedAt(200));
  EXPECT_EQ(engine_.layout(base, wrappedAt(200)), first);
  // The text here is a temporary built by a second parse, so a match has to come from comparing
  // contents and not addresses.
  EXPECT_EQ(engine_.layout(HtmlText::parse("club <b>news</b> for every member", sized(20)), wrappedAt(200)), first)
      << "an equal text parsed again";
  EXPECT_EQ(engine_.layoutsMade(), 1u);

  struct Case {
    const char* what;
    std::function<void(StyledText&, LayoutOptions&)> change;
  };
  // Each entry changes one thing that decides whether a kept layout may be reused. Even a colour,
  // which moves no character, must lead to a new layout.
  const std::vector<Case> cases = {
      {"text", [](StyledText& t, LayoutOptions&) { t.replace(0, 4, u"team", *t.formatAt(0)); }},
      {"size of a span", [](StyledText& t, LayoutOptions&) { t.applyFormat(sized(30), 5, 9); }},
      {"colour of a span", [](StyledText& t, LayoutOptions&) {
         TextFormat f;
         f.color = 0xFF0000;
         t.applyFormat(f, 0, 4);
       }},
      {"paragraph field", [](StyledText& t, LayoutOptions&) {
         TextFormat f;
         f.leading = 6;
         t.applyFormat(f, 0, 1);
       }},
      {"width", [](StyledText&, LayoutOptions& o) { o.width = 120; }},
      {"word wrap", [](StyledText&, LayoutOptions& o) { o.wordWrap = false; }},
      {"single line", [](StyledText&, LayoutOptions& o) { o.multiline = false; }},
      {"auto width", [](StyledText&, LayoutOptions& o) { o.autoWidth = true; }},
      {"empty format", [](StyledText&, LayoutOptions& o) { o.emptyFormat = sized(40); }},
      {"alignment", [](StyledText&, LayoutOptions& o) { o.align = TextAlign::Right; }},
  };
  for (const Case& c : cases) {
    // Every case starts from fresh copies, so the changes do not add up and each differs from the
    // first layout in one respect.
    StyledText text = base;
    LayoutOptions options = wrappedAt(200);
    c.change(text, options);
    const std::size_t made = engine_.layoutsMade();
    const auto changed = engine_.layout(text, options);
    EXPECT_NE(changed, first) << c.what;
    EXPECT_EQ(engine_.layoutsMade(), made + 1) << c.what;
    // What is kept is what an engine keeping nothing lays out.
    FixedTextEngine fresh;
    // A limit of 0 turns keeping off. This engine therefore computes from the given text and
    // options alone, and a kept layout handed out for the wrong input would show as a difference.
    fresh.setKeptLayouts(0);
    const auto plain = fresh.layout(text, options);
    EXPECT_EQ(changed->text(), plain->text()) << c.what;
    EXPECT_EQ(changed->width(), plain->width()) << c.what;
    EXPECT_EQ(changed->textHeight(), plain->textHeight()) << c.what;
    EXPECT_EQ(changed->numLines(), plain->numLines()) << c.what;
    EXPECT_EQ(engine_.layout(text, options), changed) << c.what << " is kept in turn";
  }
  // Ten other layouts were made since the first was last asked for, so this also needs a default
  // limit of at least eleven.
  EXPECT_EQ(engine_.layout(base, wrappedAt(200)), first) << "the first is still kept";
}

TEST_F(TextLayoutReuseTest, ANewDefaultFamilyOrFontForgetsTheKeptLayouts) {
  const StyledText text = HtmlText::plain("rally", sized(20));
  const auto first = engine_.layout(text, wrappedAt(200));
  engine_.setDefaultFamily("");
  EXPECT_EQ(engine_.layout(text, wrappedAt(200)), first) << "the same family changes nothing";

  engine_.setDefaultFamily("Club Sans");
  const auto afterFamily = engine_.layout(text, wrappedAt(200));
  EXPECT_NE(afterFamily, first);
  engine_.fontsChanged();
  EXPECT_NE(engine_.layout(text, wrappedAt(200)), afterFamily);
  // The three are the first layout, the one after the new family and the one after fontsChanged();
  // the repeated request in between cost nothing.
  EXPECT_EQ(engine_.layoutsMade(), 3u);
}

TEST_F(TextLayoutReuseTest, OnlyTheMostRecentlyUsedLayoutsAreKept) {
  // With room for two, a and b are made, a is used again, and c then pushes out b as the one
  // unused for longest. That makes three layouts, and asking for b again makes the fourth.
  engine_.setKeptLayouts(2);
  auto lay = [&](const char* t) { return engine_.layout(HtmlText::plain(t, sized(20)), wrappedAt(200)); };
  const auto a = lay("a");
  lay("b");
  EXPECT_EQ(lay("a"), a) << "a used again is the most recent";
  lay("c");  // b goes
  EXPECT_EQ(lay("a"), a);
  EXPECT_EQ(engine_.layoutsMade(), 3u);
  lay("b");
  EXPECT_EQ(engine_.layoutsMade(), 4u) << "b was let go";

  engine_.setKeptLayouts(0);
  lay("a");
  lay("a");
  EXPECT_EQ(engine_.layoutsMade(), 6u) << "nothing kept";

  // Long texts are let go by their characters, however few they are.
  engine_.setKeptLayouts(TextEngine::kKeptLayouts);
  // Two texts of this length pass the limit together while each fits alone. Were the limit 1000,
  // they would have 501 and 502 characters, 1003 in all, so the second pushes out the first
  // although only two layouts are kept.
  const std::string half(TextEngine::kKeptUnits / 2 + 1, 'x');
  const auto longA = engine_.layout(HtmlText::plain(half, sized(20)), wrappedAt(200));
  engine_.layout(HtmlText::plain(half + "y", sized(20)), wrappedAt(200));
  const std::size_t made = engine_.layoutsMade();
  EXPECT_NE(engine_.layout(HtmlText::plain(half, sized(20)), wrappedAt(200)), longA);
  EXPECT_EQ(engine_.layoutsMade(), made + 1);
}

// A field measured and drawn, and a second field showing the same text, cost one layout.
TEST_F(TextLayoutReuseTest, FieldsThatShowTheSameTextShareItsLayout) {
  auto field = std::make_shared<TextField>(200, 100, "a post body that wraps over lines", sized(20));
  field->setWordWrap(true);
  const double height = field->boxHeight();
  testing::RecordingPainter p;
  // The clip contains the whole box, because a field outside it draws nothing and would not show
  // that drawing reuses the measured layout.
  field->render(p, {Matrix(), 1, {0, 0, 1000, 1000}});
  auto twin = std::make_shared<TextField>(200, 100, "a post body that wraps over lines", sized(20));
  // Word wrap is part of what is compared, so without this line the twin would get a layout of its
  // own.
  twin->setWordWrap(true);
  EXPECT_EQ(twin->boxHeight(), height);
  twin->render(p, {Matrix(), 1, {0, 0, 1000, 1000}});
  EXPECT_EQ(engine_.layoutsMade(), 1u);

  twin->setWidth(120);
  EXPECT_EQ(twin->textLayout()->width(), 120) << "a changed box is laid out anew";
  EXPECT_EQ(engine_.layoutsMade(), 2u);
}

}  // namespace
}  // namespace platform::display

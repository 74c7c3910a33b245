/*
 * Tests the text a label shows and measures, and how a header places its title between its items.
 * Sizes are read straight after validate(), without running a frame. Expected label sizes are
 * compared with an earlier measurement of the same label instead of fixed numbers, while header
 * positions are worked out from widths, padding and gaps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"

namespace platform::controls {
namespace {

display::TextFormat sized(double size) {
  display::TextFormat f;
  f.size = size;
  return f;
}

class LabelTest : public test::ControlsFixture {};

TEST_F(LabelTest, MarkupIsToleratedInHtmlModeAndShownLiterallyInPlainMode) {
  struct Case {
    const char* text;
    bool html;
    const char* shown;
  };
  // In HTML mode unclosed, unknown and unmatched tags vanish while their text stays, and entities
  // are decoded; in plain mode the tags remain as text. The label is neither on a stage nor
  // validated, so visibleText() must be right immediately after setText().
  for (const Case& c : {Case{"<b>bold <i>open", true, "bold open"}, Case{"a<blink>b</nope>c", true, "abc"},
                        Case{"<a href='http://x'>link</a>", true, "link"}, Case{"1 &lt; 2", true, "1 < 2"},
                        Case{"<b>bold</b>", false, "<b>bold</b>"}}) {
    SCOPED_TRACE(c.text);
    auto label = std::make_shared<Label>();
    label->setIsHTML(c.html);
    label->setText(c.text);
    EXPECT_EQ(label->visibleText(), c.shown);
  }
}

TEST_F(LabelTest, AWrappedLabelIsMeasuredAtItsWidthByASynchronousValidate) {
  auto label = add(std::make_shared<Label>());
  label->setTextFormat(sized(24));
  label->setText("one two three four five six seven eight nine ten eleven twelve");
  label->validate();
  const double oneLine = label->height();
  // Taken while the text is on one line; the wrapped checks below use it as their reference.
  const double natural = label->naturalWidth();
  EXPECT_DOUBLE_EQ(label->width(), natural);
  EXPECT_GT(oneLine, 0);

  label->setWordWrap(true);
  label->setWidth(natural / 3);
  label->validate();
  EXPECT_DOUBLE_EQ(label->width(), natural / 3);
  // A third of the natural width needs at least three lines, and the factor 0.9 leaves a tenth of
  // slack in the line height.
  EXPECT_GE(label->height(), 3 * oneLine * 0.9) << "three lines or more";
  EXPECT_DOUBLE_EQ(label->naturalWidth(), natural) << "the natural width does not follow the width";

  // The explicit width of a third stays set, so only the wrap setting can bring the height back to
  // one line.
  label->setWordWrap(false);
  label->validate();
  EXPECT_DOUBLE_EQ(label->height(), oneLine) << "without word wrap the text stays on one line";
}

class HeaderTest : public test::ControlsFixture {};

TEST_F(HeaderTest, ItIs77HighWithItsTitleCentredAndItsItemsAtTheEdges) {
  auto header = add(std::make_shared<Header>());
  header->setWidth(640);
  header->setPadding(10);
  header->setTitle("News");
  auto back = std::make_shared<display::Quad>(60, 40);
  auto set = std::make_shared<Button>();
  set->setSize(50, 50);
  header->setLeftItems({back});
  header->setRightItems({set});
  header->validate();
  // The tallest item is 50 and the padding 10 on each side, so the content needs 70, less than the
  // default 77.
  EXPECT_EQ(header->height(), Header::kDefaultHeight) << "taller than its content";
  EXPECT_EQ(back->x(), 10);
  EXPECT_DOUBLE_EQ(back->y(), (77 - 40) / 2.0);
  EXPECT_DOUBLE_EQ(set->x(), 640 - 10 - 50);
  // This pointer is used again after the title changes, so the header must keep the same text
  // renderer.
  const auto* title = header->titleTextRenderer();
  EXPECT_NEAR(title->x() + title->width() / 2, 320, 0.01);
  EXPECT_EQ(header->visibleText(), "News");

  header->setTitle("Changed later");
  header->setLeftItems({});
  header->validate();
  EXPECT_EQ(back->parent(), nullptr) << "replaced items leave the header";
  EXPECT_EQ(title->text(), "Changed later");
  header->setPadding(14);
  header->validate();
  // With padding 14 the content needs 78, one more than the default, so the content now decides
  // the height.
  EXPECT_EQ(header->height(), 14 + 50 + 14) << "content taller than 77 makes it taller";
}

TEST_F(HeaderTest, ALongTitleIsKeptClearOfTheItems) {
  auto header = add(std::make_shared<Header>());
  header->setWidth(640);
  header->setTitleTextFormat(sized(40));
  header->setTitle("A title far too long to fit between the two wide items of this header");
  auto left = std::make_shared<display::Quad>(200, 40);
  header->setLeftItems({left});
  header->setTitleGap(10);
  header->validate();
  const auto* title = header->titleTextRenderer();
  // The left item ends at 200 and the gap adds 10, so the title starts at 210. With nothing on the
  // right it may use the remaining 640 - 210 = 430, which this long text fills.
  EXPECT_DOUBLE_EQ(title->x(), 210);
  EXPECT_DOUBLE_EQ(title->width(), 430);
}

}  // namespace
}  // namespace platform::controls

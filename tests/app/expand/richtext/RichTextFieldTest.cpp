#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/expand/richtext/RichTextField.h"
#include "app/expand/richtext/SpriteClass.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/display/Quad.h"
#include "support/QtTextEngineInUse.h"

namespace app {
namespace {

namespace display = platform::display;
using Sprites = std::vector<SpriteDescription>;

const std::string P(RichTextField::kPlaceholderUtf8);

std::shared_ptr<display::DisplayObject> picture(double w = 24, double h = 24) {
  return std::make_shared<display::Quad>(w, h, display::rgb(0xFF8800));
}

SpriteDescription at(std::optional<int> index, std::shared_ptr<display::DisplayObject> p = picture()) {
  return SpriteDescription{std::move(p), index};
}

// The indexes of the registered pictures, in order.
std::vector<int> indexes(const RichTextField& f) {
  std::vector<int> out;
  for (const auto& e : f.spriteRenderer()->spriteIndices()) out.push_back(f.spriteRenderer()->getSpriteIndex(e.sprite.get()));
  return out;
}

// Every registered picture stands on a placeholder.
void expectOnPlaceholders(const RichTextField& f) {
  for (int i : indexes(f)) EXPECT_TRUE(f.isSpriteAt(i)) << "picture at " << i;
}

class RichTextFieldTest : public platform::controls::test::ControlsFixture {
  // The app measures and wraps its texts with the real font.
  testsupport::QtTextEngineInUse qtTextEngine_;

 protected:
  RichTextFieldTest() {
    for (int n : {7, 12}) {
      const std::string name = "face" + std::to_string(n);
      SpriteClass::define({name, [] { return picture(); }});
    }
  }
  ~RichTextFieldTest() override { AppServices::resetForTests(); }
  RichTextField field;
};

TEST_F(RichTextFieldTest, BatchPlacesPicturesByIndexAndCountsEarlierOnes) {
  field.append("ab", {at(0), at(0), at(2)});
  EXPECT_EQ(indexes(field), (std::vector<int>{0, 1, 4}));
  EXPECT_EQ(field.content(), P + P + "ab" + P);
  EXPECT_EQ(field.text(), "ab");
  EXPECT_EQ(field.textLength(), 2);
  EXPECT_EQ(field.contentLength(), 5);
  EXPECT_EQ(field.exportXML(), R"(<rtf><text>ab</text><sprites><sprite src="Quad" index="0"/>)"
                                R"(<sprite src="Quad" index="0"/><sprite src="Quad" index="2"/></sprites></rtf>)");
}

TEST_F(RichTextFieldTest, PicturesWithoutAPlaceGoBehindAllOthers) {
  auto loose = picture(), negative = picture(), beyond = picture(), first = picture();
  field.append("xyz", {at(std::nullopt, loose), at(-3, negative), at(1, first), at(9, beyond)});
  EXPECT_EQ(field.content(), "x" + P + "yz" + P + P + P);
  EXPECT_EQ(field.getSprite(1), first.get());
  // The later ones keep the order of the sorted list: the negative index sorts first.
  EXPECT_EQ(field.getSprite(4), negative.get());
  EXPECT_EQ(field.getSprite(5), beyond.get());
  EXPECT_EQ(field.getSprite(6), loose.get());
  // A second append counts its indexes from its own text.
  field.append("q", {at(0)});
  EXPECT_NE(field.getSprite(7), nullptr);
  EXPECT_EQ(field.content().substr(field.content().size() - 4), P + "q");
}

TEST_F(RichTextFieldTest, AppendLineBreaks) {
  struct Case {
    const char* text;
    bool autoWordWrap;
    const char* expected;
  };
  for (const Case& c : {Case{"", false, ""}, Case{"", true, "\n"}, Case{"a\rb", false, "a\nb"},
                        Case{"a\r\nb", true, "a\n\nb\n"}}) {
    RichTextField f;
    f.append(c.text, {}, c.autoWordWrap);
    EXPECT_EQ(f.content(), c.expected) << "appending '" << c.text << "'";
  }
}

TEST_F(RichTextFieldTest, HtmlParagraphsKeepPicturesInTheirOwnText) {
  field.html = true;
  field.append("<b>甲乙</b>", {at(1)});
  field.append("丙丁", {at(0), at(1)});
  // The second paragraph starts behind its break: 甲 P 乙 \n P 丙 P 丁
  EXPECT_EQ(field.content(), "甲" + P + "乙\n" + P + "丙" + P + "丁");
  EXPECT_EQ(indexes(field), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(field.textfield()->getTextFormat(0, 1).bold, true);
  EXPECT_EQ(field.textfield()->getTextFormat(5, 6).bold, false);
  // Content markup is read as the safe subset only.
  field.append("<img src='x.png'/><a href='event:go'>链接</a><script>bad()</script>");
  EXPECT_EQ(field.text(), "甲乙\n丙丁\n链接");
}

TEST_F(RichTextFieldTest, ReplaceMovesPicturesBehindAndDropsThoseInside) {
  field.append("abcdef", {at(1), at(3), at(5)});  // a P b c P d e P f
  ASSERT_EQ(indexes(field), (std::vector<int>{1, 4, 7}));
  auto front = field.getSprite(1), back = field.getSprite(7);
  field.replace(3, 6, "XYZW" + P + "V");  // "c P d" becomes "XYZWV"; the typed placeholder is dropped
  EXPECT_EQ(field.content(), "a" + P + "bXYZWV" + "e" + P + "f");
  EXPECT_EQ(indexes(field), (std::vector<int>{1, 9}));
  EXPECT_EQ(field.getSprite(1), front);
  EXPECT_EQ(field.getSprite(9), back);
  expectOnPlaceholders(field);

  // Shorter text with its own pictures; an end past the text is cut to it.
  field.replace(0, 3, "q", {at(0)});
  EXPECT_EQ(field.content(), P + "qXYZWVe" + P + "f");
  EXPECT_EQ(indexes(field), (std::vector<int>{0, 8}));
  expectOnPlaceholders(field);
  field.replace(8, 99, "!");
  EXPECT_EQ(field.content(), P + "qXYZWVe!");
  EXPECT_EQ(indexes(field), (std::vector<int>{0}));
}

TEST_F(RichTextFieldTest, UserEditsMoveAndRemovePictures) {
  field.setType(RichTextField::INPUT);
  field.append("abcd", {at(2)});  // a b P c d
  auto* renderer = field.textfield();
  renderer->setSelection(1, 1);
  renderer->typeText("XY");  // typed in front of the picture
  EXPECT_EQ(field.content(), "aXYb" + P + "cd");
  EXPECT_EQ(indexes(field), (std::vector<int>{4}));
  EXPECT_EQ(field.caretIndex(), 3);

  renderer->setSelection(6, 6);
  renderer->typeText("Z" + P);  // behind it; the placeholder cannot be typed
  EXPECT_EQ(field.content(), "aXYb" + P + "cZd");
  EXPECT_EQ(indexes(field), (std::vector<int>{4}));

  renderer->setSelection(3, 5);  // "b" and the picture
  renderer->typeText("");
  EXPECT_EQ(field.content(), "aXYcZd");
  EXPECT_EQ(field.numSprites(), 0);
}

TEST_F(RichTextFieldTest, DynamicFieldsIgnoreTyping) {
  field.append("ab", {at(1)});
  field.textfield()->setSelection(0, 0);
  field.textfield()->typeText("x");
  EXPECT_EQ(field.content(), "a" + P + "b");
}

TEST_F(RichTextFieldTest, SendContentTurnsFacesIntoCodes) {
  field.importXML(R"(<rtf><text>ab</text><sprites><sprite src="face7" index="0"/><sprite src="face12" index="2"/>)"
                  R"(</sprites></rtf>)");
  EXPECT_EQ(field.content(), P + "ab" + P);
  EXPECT_EQ(field.sendContent(), "/:07ab/:12");

  // The exchange format carries the same text and pictures into another field.
  RichTextField copy;
  copy.importXML(field.exportXML());
  EXPECT_EQ(copy.content(), field.content());
  EXPECT_EQ(copy.sendContent(), "/:07ab/:12");

  RichTextField plain;
  plain.append("no pictures");
  EXPECT_EQ(plain.sendContent(), "no pictures");
}

TEST_F(RichTextFieldTest, HtmlExchangeRoundTrip) {
  field.html = true;
  field.append("<b>ab</b>cd", {SpriteDescription{std::string("face7"), 2}});
  const std::string xml = field.exportXML();
  EXPECT_EQ(xml.find(P), std::string::npos) << "placeholders are left out of the exchange text";
  RichTextField copy;
  copy.html = true;
  copy.importXML(xml);
  EXPECT_EQ(copy.content(), "ab" + P + "cd");
  EXPECT_EQ(copy.textfield()->getTextFormat(0, 2).bold, true);
  EXPECT_EQ(copy.sendContent(), "ab/:07cd");
}

TEST_F(RichTextFieldTest, InsertSpriteSourcesAndScaling) {
  field.lineHeight = 20;
  auto tall = picture(40, 30);
  field.append("ab");
  field.insertSprite(tall, 1);
  EXPECT_DOUBLE_EQ(tall->height(), 20);
  EXPECT_NEAR(tall->width(), 40.0 * 2 / 3, 1e-9);
  field.insertSprite(std::string("face12"), 99);  // past the text: at its end
  EXPECT_TRUE(field.isSpriteAt(field.contentLength() - 1));
  EXPECT_FALSE(field.isSpriteAt(-1));
  EXPECT_FALSE(field.isSpriteAt(field.contentLength()));

  try {
    field.insertSprite(std::string("flash.display.Loader"));
    FAIL() << "an unknown kind must not be made";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Specific sprite:flash.display.Loader is not a valid display object!");
  }
  EXPECT_EQ(field.numSprites(), 2);
  // In a batch a bad source is skipped and the others still find their places.
  field.append("cd", {SpriteDescription{std::string("nope"), 0}, at(1)});
  EXPECT_EQ(field.numSprites(), 3);
  expectOnPlaceholders(field);
}

TEST_F(RichTextFieldTest, PicturesCoverTheirPlaceholdersAtTheNextFrame) {
  field.setSize(300, 200);
  display::TextFormat format;
  format.size = 20;
  format.color = display::Color(0x336699);
  field.setDefaultTextFormat(format);
  field.append("早上好", {at(1, picture(30, 30)), at(3, picture(16, 40))});
  EXPECT_EQ(field.sprite()->numChildren(), 0) << "placing waits for the frame";
  frame();
  ASSERT_EQ(field.sprite()->numChildren(), 2);
  for (int i : indexes(field)) {
    const auto box = field.textfield()->getCharBoundaries(i);
    ASSERT_TRUE(box);
    auto* p = field.getSprite(i);
    EXPECT_NEAR(p->x() + p->width() / 2, box->x + box->width / 2, 1.0) << "centred on placeholder " << i;
    EXPECT_GE(p->y(), box->y - 1);
    EXPECT_LE(p->y() + p->height(), box->y + box->height + 1);
    EXPECT_NEAR(box->width, p->width() + 2, 1.0) << "box as wide as the picture plus its margins";
    EXPECT_EQ(field.textfield()->getTextFormat(i, i + 1).color, display::Color(0x336699));
  }

  // Only a real change of size asks for placing again.
  field.setSize(300, 200);
  EXPECT_FALSE(field.spriteRenderer()->renderPending());
  field.setSize(200, 200);
  EXPECT_TRUE(field.spriteRenderer()->renderPending());
}

TEST_F(RichTextFieldTest, ClearEmptiesPicturesAndText) {
  field.append("ab", {at(1)});
  frame();
  field.clear();
  EXPECT_EQ(field.content(), "");
  EXPECT_EQ(field.numSprites(), 0);
  EXPECT_EQ(field.sprite()->numChildren(), 0);
}

}  // namespace
}  // namespace app

/*
 * Feeds short, just-fitting and overlong texts to the news row, carousel and video row renderers
 * and checks how they cut them. A test builds a fits predicate from its own text measurement,
 * derives the longest fitting head with it, and passes each shown text to expectCut(). The
 * predicate must use the same font format and room as the renderer, or the two would disagree
 * about where a text ends. The Qt text engine is held by the fixture, so measurement and rendering
 * share it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NewsFixture.h"
#include "app/expand/MyLabel.h"
#include "app/model/AdimgVO.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/model/news/NewsSimpleVO.h"
#include "app/module/news/HotspotListItemRenderer.h"
#include "app/module/news/NewsOfficialListItemRenderer.h"
#include "app/module/news/VideoListItemRenderer.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/TextEngine.h"
#include "platform/display/TextField.h"
#include "support/QtTextEngineInUse.h"

// The one-line and wrapped texts of the news rows and the carousel, cut with the real
// text engine: a cut text with its "..." stays inside its line or its room, and a text
// that fits is shown whole. Widths are measured again here, apart from the renderers.
namespace app::testing {
namespace {

namespace display = platform::display;
using platform::runtime::Value;

constexpr const char* kEllipsis = MyLabel::kEllipsis;

std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Heads of `text` cut between UTF-8 characters, shortest first.
std::vector<std::string> heads(const std::string& text) {
  // A byte whose top two bits are 10 continues a character, so a cut before it would split one.
  // For "K车", four bytes long, the cuts at 2 and 3 are skipped and the heads are "K" and "K车". The
  // empty head is not included.
  std::vector<std::string> out;
  for (std::size_t i = 1; i <= text.size(); ++i)
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) out.push_back(text.substr(0, i));
  return out;
}

const std::string kLongChinese = "全新Kavlo S7正式上市：智能四驱、全景天窗、八英寸中控大屏，首批车主购车享万元限时礼遇";
const std::string kLongLatin =
    "Kavlo owners club summer road trip along the east coast: routes, meeting points and fuel tips";
const std::string kThousands = repeat("车友会", 1000);  // 3000 characters, no break anywhere

// Holds the measuring helpers shared by the three tests and starts them on the news home.
class NewsTextCutTest : public NewsFixture {
 protected:
  void SetUp() override {
    NewsFixture::SetUp();
    startOnNewsHome();
  }

  // The longest head of `text` that `fits` says fits whole, found one character at a time.
  static std::string longestFitting(const std::string& text, const std::function<bool(const std::string&)>& fits) {
    // Stops at the first head that does not fit, so it relies on a longer head never fitting
    // again. The result is empty when not even the first character fits.
    std::string best;
    for (const auto& head : heads(text)) {
      if (!fits(head)) break;
      best = head;
    }
    return best;
  }

  // What a text must look like once shown in a room that `fits` describes: whole when it
  // fits, else a head of it and "...", fitting, and one character more would not fit.
  static void expectCut(const std::string& full, const std::string& shown,
                        const std::function<bool(const std::string&)>& fits) {
    // A text that fits must come back unchanged, without dots; the checks below apply to overlong
    // ones.
    if (fits(full)) {
      EXPECT_EQ(shown, full) << "a text that fits is shown whole";
      return;
    }
    ASSERT_TRUE(shown.ends_with(kEllipsis)) << shown.substr(0, 200);
    // The dots take three bytes, so removing them leaves the head that was kept, which must be an
    // unaltered start of the full text.
    const std::string head = shown.substr(0, shown.size() - 3);
    ASSERT_TRUE(full.starts_with(head)) << shown.substr(0, 200);
    EXPECT_TRUE(fits(shown)) << "the cut text and its dots fit: " << shown.substr(0, 200);
    const auto all = heads(full);
    // The heads grow by one character, so the first one longer than the kept head is exactly one
    // character more. It is measured together with the dots, because that is what would have been
    // shown; this catches a renderer that cuts too early.
    for (const auto& longer : all)
      if (longer.size() > head.size()) {
        EXPECT_FALSE(fits(longer + kEllipsis)) << "one more character would still fit: " << longer.substr(0, 200);
        break;
      }
  }

  static double oneLineWidth(const std::string& text, const display::TextFormat& format) {
    display::LayoutOptions o;
    // With automatic width the layout grows with the text and does not wrap, so its width is what
    // the text needs on one line.
    o.autoWidth = true;
    o.emptyFormat = format;
    return display::TextEngine::instance()->layoutPlain(text, format, o)->width();
  }
  static double wrappedHeight(const std::string& text, const display::TextFormat& format, double width) {
    display::LayoutOptions o;
    // Wraps at the given width and adds the gutter twice, above and below the text, so the result
    // can be compared with the whole room a label may take.
    o.width = width;
    o.wordWrap = true;
    o.emptyFormat = format;
    return display::TextEngine::instance()->layoutPlain(text, format, o)->textHeight() +
           2 * display::LayoutOptions::kGutter;
  }
  double viewportWidth() const { return Data::getInstance().screenData.viewPort().width; }

  // As a member it is made before SetUp() runs and destroyed after TearDown(), so the engine is in
  // use for the whole life of the screens and renderers in a test.
  testsupport::QtTextEngineInUse textEngine_;
};

TEST_F(NewsTextCutTest, OfficialTitlesFitTheirLineBeforeTheNewMark) {
  const auto format = *FontManager::getInstance().getTextFormatByName(FontManager::BLACK_TEXTFORMAT);
  const double line = viewportWidth() - NewsOfficialListItemRenderer::kTitleWidthInset;
  // Pins the room to a known number, so a changed inset or viewport fails here and not as a
  // puzzling cut further down.
  ASSERT_EQ(line, 500);
  auto fits = [&](const std::string& t) { return oneLineWidth(t, format) <= line; };
  // Covers a short title, the longest head that still fits whole, a mixed Chinese text that is too
  // long, a Latin one with spaces, and one with no break at all.
  const std::vector<std::string> titles = {"车友会", longestFitting(kLongChinese, fits), kLongChinese, kLongLatin,
                                           kThousands};
  // If the long text fitted, its longest head would be the text itself and the boundary case would
  // be lost.
  ASSERT_NE(titles[1], kLongChinese);

  // One row takes the titles in turn, so a title must also replace what the row showed before.
  auto row = std::make_shared<NewsOfficialListItemRenderer>();
  stage()->addChild(row);
  for (const auto& title : titles) {
    SCOPED_TRACE(title.substr(0, 60));
    auto vo = std::make_shared<NewsSimpleVO>();
    vo->aid = 3124;
    vo->title = title;
    vo->is_new = 1;
    row->setData(Value(vo));
    // Lays the row out at once, so the label's text and width can be read without waiting for a
    // frame.
    row->validate();
    const auto& label = row->titleLabel();
    expectCut(title, label->text(), fits);
    EXPECT_LE(label->width(), line);
    EXPECT_LE(label->x() + label->width(), row->newIcon()->x()) << "the title stops before the new mark";
  }
  row->removeFromParent();
}

TEST_F(NewsTextCutTest, CarouselCaptionsEndInsideTheirBand) {
  const auto format = FontManager::appFormat(HotspotListItemRenderer::kCaptionSize, display::rgb(0xFFFFFF), true);
  // The caption starts at kCaptionLeft and may run to the right edge of the page, so the band is
  // what remains of the viewport width.
  const double band = viewportWidth() - HotspotListItemRenderer::kCaptionLeft;
  auto fits = [&](const std::string& t) { return oneLineWidth(t, format) <= band; };
  const std::vector<std::string> captions = {"K卡会员日", longestFitting(kLongChinese, fits), kLongChinese,
                                             kLongLatin, kThousands};
  ASSERT_NE(captions[1], kLongChinese);

  auto page = std::make_shared<HotspotListItemRenderer>();
  stage()->addChild(page);
  for (const auto& caption : captions) {
    SCOPED_TRACE(caption.substr(0, 60));
    auto vo = std::make_shared<AdimgVO>();
    vo->imgurl = "attachment/recommend/s7-launch.jpg";
    vo->name = caption;
    vo->aid = 3124;
    page->setData(Value(vo));
    page->validate();
    const auto& field = page->caption();
    expectCut(caption, field->text(), fits);
    // Checks the drawn glyphs and not just the measured line: the field's position plus the left
    // edge and width of its text bounds must stay within the page.
    EXPECT_LE(field->x() + field->textBounds().x + field->textBounds().width, viewportWidth())
        << "the caption's glyphs end inside the page";
  }
  page->removeFromParent();
}

// These titles wrap, so the limit is a height: the space from the title's top to the date line.
// The cut therefore depends on where lines break, and fits measures the wrapped height at the
// title's width.
TEST_F(NewsTextCutTest, VideoTitlesStayAboveTheDateLine) {
  const auto format = *FontManager::getInstance().getTextFormatByName(FontManager::BLACK_TEXTFORMAT);
  const double width = viewportWidth() - VideoListItemRenderer::kTitleRightRoom;
  const double room = VideoListItemRenderer::kInfoTop - VideoListItemRenderer::kTitleTop;
  auto fits = [&](const std::string& t) { return wrappedHeight(t, format, width) <= room; };
  // The long texts are doubled to overflow several lines; the assertion below confirms that the
  // doubled Chinese one really does.
  const std::vector<std::string> titles = {"S7深度试驾", longestFitting(kLongChinese + kLongChinese, fits),
                                           kLongChinese + kLongChinese, kLongLatin + " " + kLongLatin, kThousands};
  ASSERT_NE(titles[1], kLongChinese + kLongChinese);

  auto row = std::make_shared<VideoListItemRenderer>();
  stage()->addChild(row);
  for (const auto& title : titles) {
    SCOPED_TRACE(title.substr(0, 60));
    auto vo = std::make_shared<NewsListSimpleVO>();
    vo->aid = 4101;
    vo->title = title;
    vo->thumbpic = "attachment/news/video/drive.jpg";
    row->setData(Value(vo));
    row->validate();
    const auto& label = row->titleLabel();
    expectCut(title, label->text(), fits);
    EXPECT_LE(label->y() + label->height(), row->dateLabel()->y()) << "the title ends above the date";
    EXPECT_LE(label->x() + label->width(), row->width());
  }
  row->removeFromParent();
}

}  // namespace
}  // namespace app::testing

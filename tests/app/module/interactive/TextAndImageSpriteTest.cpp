#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/expand/ChatEipItem.h"
#include "app/mvc/BaseMediator.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/classic/BitmapData.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace app {
namespace {

namespace display = platform::display;
namespace controls = platform::controls;

const platform::runtime::Bytes kPictureBytes{0x89, 'P', 'N', 'G'};

class TextAndImageSpriteTest : public platform::controls::test::ControlsFixture {
  // The app measures and wraps its texts with the real font.
  testsupport::QtTextEngineInUse qtTextEngine_;

 protected:
  TextAndImageSpriteTest() {
    rt.runtime().settings.server = "https://club.test/";
    BaseMediator::can_request = true;
    AppServices::resetForTests();
    Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{640, 1136});
    ResoucesManager::getInstance().setAssets(std::make_shared<MyAssetManager>());
  }
  ~TextAndImageSpriteTest() override {
    stage()->removeChildren(0, -1, true);
    AppServices::resetForTests();
  }

  std::shared_ptr<TextAndImageSprite> body(const std::string& markup) {
    auto b = std::make_shared<TextAndImageSprite>(markup, std::string(FontManager::BLACK_Text_TEXTFORMAT));
    b->refreshHandler = [this] { ++refreshes; };
    return b;
  }
  // Answers the picture request in flight with a picture of this size, or fails it.
  void answer(int width, int height, bool ok = true) {
    rt.advance(0);
    const auto ids = rt.http.pendingIds();
    ASSERT_EQ(ids.size(), 1u);
    rt.images.setSize(width, height);
    if (ok)
      rt.http.replyBytes(ids[0], kPictureBytes);
    else
      rt.http.reply(ids[0], "", 0, 404);
    rt.advance(0);
  }
  std::vector<display::Image*> pictures(const TextAndImageSprite& b) const {
    std::vector<display::Image*> out;
    for (const auto& c : b.children())
      if (auto* i = dynamic_cast<display::Image*>(c.get())) out.push_back(i);
    return out;
  }
  std::vector<controls::Label*> labels(const TextAndImageSprite& b) const {
    std::vector<controls::Label*> out;
    for (const auto& c : b.children())
      if (auto* l = dynamic_cast<controls::Label*>(c.get())) out.push_back(l);
    return out;
  }

  int refreshes = 0;
};

TEST_F(TextAndImageSpriteTest, BlankMarkupPlacesNothingAndCompletes) {
  auto b = body("\n  \n\t\n");
  EXPECT_TRUE(b->isLoadComplete()) << "complete before its first validation";
  add(b);
  EXPECT_EQ(b->getHeight(), 0);
  EXPECT_EQ(b->numChildren(), 0);
  EXPECT_GE(refreshes, 4) << "each line asks its owner to measure again";
  EXPECT_TRUE(b->isLoadComplete());
}

TEST_F(TextAndImageSpriteTest, LinesBecomeLabelsAndPictures) {
  auto b = add(body("他说\"你好\"<img src=\"data/pic/road.jpg\" />文字里提到img<IMG SRC='x.png'>1 < 2"));
  // Lines: 他说'你好' | <img .../> | 文字里提到img | <IMG SRC='x.png'>1 | < 2
  ASSERT_EQ(labels(*b).size(), 1u);
  EXPECT_EQ(labels(*b)[0]->visibleText(), "他说'你好'");
  EXPECT_EQ(labels(*b)[0]->x(), 20);
  EXPECT_FALSE(b->isLoadComplete()) << "the picture is on its way";
  const int textHeight = b->getHeight();
  EXPECT_GT(textHeight, 0);
  b->initContent();
  EXPECT_EQ(rt.http.pendingIds().size(), 1u) << "a pass while the picture is in flight takes no line";

  answer(1000, 500);
  const auto shown = pictures(*b);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->name(), "Child3");
  EXPECT_DOUBLE_EQ(shown[0]->width(), 600);
  EXPECT_DOUBLE_EQ(shown[0]->height(), 300);
  EXPECT_DOUBLE_EQ(shown[0]->x(), 20);
  EXPECT_DOUBLE_EQ(shown[0]->y(), textHeight + 10);
  // "img" without "src" shows nothing; upper-case IMG is no picture; "<" starts a line.
  ASSERT_EQ(labels(*b).size(), 3u);
  EXPECT_EQ(labels(*b)[2]->visibleText(), "< 2");
  EXPECT_TRUE(rt.http.pendingIds().empty());
  EXPECT_TRUE(b->isLoadComplete());
  EXPECT_EQ(b->height(), b->getHeight());
}

TEST_F(TextAndImageSpriteTest, PictureSizesAndFailures) {
  auto b = add(body("<img src='a/small.png'/><img src='a/broken.png'/><img src='noextension'/><img src='a/big.png'/>"));
  answer(300, 120);
  ASSERT_EQ(pictures(*b).size(), 1u);
  EXPECT_DOUBLE_EQ(pictures(*b)[0]->x(), 170);
  EXPECT_DOUBLE_EQ(pictures(*b)[0]->width(), 300);
  EXPECT_EQ(b->getHeight(), 130);
  answer(10, 10, false);  // a failed picture leaves no trace and the next line follows
  EXPECT_EQ(b->getHeight(), 130);
  // The address without '.' is never fetched; the same pass goes on to the picture after it.
  answer(1280, 200);
  ASSERT_EQ(pictures(*b).size(), 2u);
  EXPECT_DOUBLE_EQ(pictures(*b)[1]->width(), 600);
  EXPECT_DOUBLE_EQ(pictures(*b)[1]->height(), 200 * 600.0 / 1280);
  EXPECT_EQ(b->getHeight(), 130 + int(200 * 600.0 / 1280 + 10));

  // A picture already loaded is placed without a fetch.
  auto again = add(body("<img src='a/small.png'/>"));
  EXPECT_TRUE(rt.http.pendingIds().empty());
  EXPECT_EQ(pictures(*again).size(), 1u);
}

TEST_F(TextAndImageSpriteTest, TheBodyGoesOnAfterAPictureWhoseAddressHasNoDot) {
  for (const char* address : {"pic/noext", "", "http://club/noext"}) {
    SCOPED_TRACE(address);
    auto b = add(body(std::string("前文<img src='") + address + "'/>后文<img src='noext2'/>结尾"));
    EXPECT_TRUE(rt.http.pendingIds().empty()) << "nothing is fetched";
    ASSERT_EQ(labels(*b).size(), 3u);
    EXPECT_EQ(labels(*b)[0]->visibleText(), "前文");
    EXPECT_EQ(labels(*b)[1]->visibleText(), "后文");
    EXPECT_EQ(labels(*b)[2]->visibleText(), "结尾");
    EXPECT_TRUE(pictures(*b).empty());
    EXPECT_TRUE(b->isLoadComplete());
    b->removeFromParent(true);
  }
}

TEST_F(TextAndImageSpriteTest, NewContentStartsOverAndDropsLatePictures) {
  auto b = add(body("旧的第一行<img src='a/late.png'/>旧的第二行"));
  ASSERT_EQ(rt.http.pendingIds().size(), 1u);
  b->setContent("新的内容");
  b->initContent();
  answer(200, 200);
  EXPECT_TRUE(pictures(*b).empty()) << "the old body's picture is not placed";
  ASSERT_EQ(labels(*b).size(), 1u);
  EXPECT_EQ(labels(*b)[0]->visibleText(), "新的内容");
  EXPECT_EQ(labels(*b)[0]->y(), 0);

  b->clear();
  EXPECT_EQ(b->numChildren(), 0);
  EXPECT_TRUE(b->isLoadComplete());
}

// Post bodies as members write them, laid out as the post row shows them: the
// texts in order, the pictures where they stand, nothing else fetched or shown.
class PostBodyTest : public TextAndImageSpriteTest {
 protected:
  PostBodyTest() {
    previousRasterizer_ = display::Rasterizer::instance();
    display::Rasterizer::setInstance(&rasterizer_);
    saved_ = ChatEipItem::faceSource();
    auto& faces = ChatEipItem::faceSource();
    faces.codes = [] { return std::vector<std::string>{"[微笑]", "[赞]"}; };
    faces.number = [](const std::string& code) -> std::optional<int> {
      if (code == "[微笑]") return 1;
      if (code == "[赞]") return 2;
      return std::nullopt;
    };
    faces.picture = [](int) { return std::make_shared<display::BitmapData>(32, 32, true, 0xFFE0A030); };
  }
  ~PostBodyTest() override {
    ChatEipItem::faceSource() = saved_;
    display::Rasterizer::setInstance(previousRasterizer_);
  }
  // The emoticon pictures a label shows over its text.
  static int faces(const controls::Label& label) {
    int n = 0;
    for (const auto& c : label.children()) n += dynamic_cast<display::Image*>(c.get()) != nullptr;
    return n;
  }

 private:
  ChatEipItem::FaceSource saved_;
  platform::qt::QtRasterizer rasterizer_;
  display::Rasterizer* previousRasterizer_ = nullptr;
};

TEST_F(PostBodyTest, BodiesShowTheirTextsPicturesAndEmoticonsStackedWithoutGaps) {
  struct Answer {
    int width, height;
    bool ok = true;
  };
  struct Case {
    const char* what;
    std::string markup;
    std::vector<Answer> answers;         // the picture requests, in turn
    std::vector<std::string> requested;  // the addresses fetched
    std::vector<std::string> texts;      // the labels' texts, top to bottom
    int pictures;
    int emoticons;
  };
  const std::string server = "https://club.test/";
  const std::vector<Case> cases = {
      {"text only", "<p>周末去海边自驾，天气很好。</p>", {}, {}, {"周末去海边自驾，天气很好。"}, 0, 0},
      {"pictures between paragraphs",
       "<p>雪地实测</p><img src=\"attachment/forum/post/a.jpg\" /><p>陡坡缓降</p><img src='attachment/forum/post/b.jpg'/><p>结论</p>",
       {{600, 300}, {300, 200}},
       {server + "attachment/forum/post/a.jpg", server + "attachment/forum/post/b.jpg"},
       {"雪地实测", "陡坡缓降", "结论"},
       2,
       0},
      {"emoticon codes", "<p>拍得真好[微笑]，已加精[赞][赞]</p>", {}, {}, {"拍得真好，已加精"}, 0, 3},
      {"a failing picture", "<p>前一段</p><img src='attachment/forum/post/gone.jpg'/><p>后一段</p>",
       {{10, 10, false}}, {server + "attachment/forum/post/gone.jpg"}, {"前一段", "后一段"}, 0, 0},
      {"alt before src", "<img alt=\"雪地里的S7\" src=\"attachment/forum/post/snow.jpg\" />说明",
       {{400, 200}}, {server + "attachment/forum/post/snow.jpg"}, {"说明"}, 1, 0},
      {"a bare src", "<img title='图' src=attachment/forum/post/bare.jpg />", {{100, 100}},
       {server + "attachment/forum/post/bare.jpg"}, {}, 1, 0},
      {"hostile html",
       "<a href='javascript:alert(1)'>点我</a><img src='javascript:alert(1).png'/>"
       "<img src='file:///etc/passwd.png'/><iframe src='http://evil.test/x.html'></iframe>"
       "<img data-src='x.jpg'/><img onerror=\"alert('src')\"/><font size='9999'>大</font>",
       {}, {}, {"点我", "大"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = rt.http.requests().size();
    auto b = add(body(c.markup));
    for (const Answer& a : c.answers) answer(a.width, a.height, a.ok);
    rt.advance(0);
    EXPECT_TRUE(rt.http.pendingIds().empty());
    std::vector<std::string> urls;
    for (std::size_t i = before; i < rt.http.requests().size(); ++i) urls.push_back(rt.http.requests()[i].request.url);
    EXPECT_EQ(urls, c.requested);

    // Every piece lies right under the one before: a picture 10 below, a label at once.
    std::vector<display::DisplayObject*> pieces;
    for (const auto& child : b->children()) pieces.push_back(child.get());
    std::sort(pieces.begin(), pieces.end(), [](auto* l, auto* r) { return l->y() < r->y(); });
    std::vector<std::string> texts;
    int pictureCount = 0, emoticons = 0;
    double bottom = 0;
    for (auto* piece : pieces) {
      const bool isPicture = dynamic_cast<display::Image*>(piece) != nullptr;
      EXPECT_DOUBLE_EQ(piece->y(), bottom + (isPicture ? 10 : 0));
      const int h = int(piece->height());
      bottom = piece->y() + (h == 0 && !isPicture ? 50 : h);
      if (auto* label = dynamic_cast<controls::Label*>(piece)) {
        emoticons += faces(*label);
        // An emoticon's place in the text is a blank under its picture.
        std::string text = label->visibleText();
        for (std::string_view blank : {"\xE3\x80\x80", "\xC2\xA0"})
          for (auto at = text.find(blank); at != std::string::npos; at = text.find(blank)) text.erase(at, blank.size());
        if (text.find_first_not_of(" \n\r\t") != std::string::npos) texts.push_back(text);
        EXPECT_EQ(text.find("alert"), std::string::npos) << "no script text shows";
      }
      pictureCount += isPicture;
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(pictureCount, c.pictures);
    EXPECT_EQ(emoticons, c.emoticons);
    EXPECT_EQ(b->getHeight(), int(bottom)) << "the body's height is its last piece's bottom";
    EXPECT_TRUE(b->isLoadComplete());
    b->removeFromParent(true);
  }
}

TEST(PictureSource, IsTheSrcAttributeWhereverItStands) {
  struct Case {
    const char* line;
    std::optional<std::string> source;
  };
  const Case cases[] = {
      {"<img src='a/b.jpg' />", "a/b.jpg"},
      {"<img alt='雪地' src='a/b.jpg'>", "a/b.jpg"},
      {"<img  src = 'a/b.jpg' alt='x'>", "a/b.jpg"},
      {"<img src=a/b.jpg>", "a/b.jpg"},
      {"<img src=a/b.jpg/>", "a/b.jpg"},
      {"<img data-src='x.jpg' src='y.jpg'>", "y.jpg"},
      {"<img data-src='x.jpg'>", std::nullopt},
      {"<img alt='src'>", std::nullopt},
      {"<img src='unclosed.jpg>", std::nullopt},
      {"<img src=''>", ""},
      {"<img src='a/b.jpg?w=1&amp;h=2'>", "a/b.jpg?w=1&h=2"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextAndImageSprite::sourceOf(c.line), c.source) << c.line;
}

class LazyBodyTest : public TextAndImageSpriteTest {
 protected:
  // A scroll container of this height holding an owner block at `ownerY`, whose
  // body sits `bodyY` below its top, as the article detail holds it.
  // With `deep` the body lies one block further down, 100 below the owner's top,
  // and is told its scroller.
  std::shared_ptr<TextAndImageSprite> inScroller(double height, double ownerY, double bodyY, int lines,
                                                 double scroll = 0, bool deep = false, std::string given = {}) {
    scroller = add(std::make_shared<controls::ScrollContainer>());
    scroller->setSize(640, height);
    scroller->addContent(std::make_shared<display::Quad>(640, 20000, display::rgb(0xFFFFFF)));
    owner = scroller->addContent(std::make_shared<display::Sprite>());
    owner->setY(ownerY);
    validateAll();
    scroller->setVerticalScrollPosition(scroll);
    std::string markup;
    for (int i = 0; i < lines; ++i) markup += "第" + std::to_string(i) + "行<br/>\n";
    auto b = body(given.empty() ? markup : given);
    b->setY(bodyY);
    if (deep) {
      auto middle = owner->addChild(std::make_shared<display::Sprite>());
      middle->setY(100);
      b->setScrollContainer(scroller);
      middle->addChild(b);
    } else {
      owner->addChild(b);
    }
    return b;
  }
  // Each piece placed from `from` on was tested against the band of its own pass.
  void expectBand(const TextAndImageSprite& b, double t, double s, double H, size_t from = 0) {
    ASSERT_GT(b.spriteArr().size(), from);
    for (size_t i = from; i < b.spriteArr().size(); ++i) {
      const auto& piece = b.spriteArr()[i];
      const int bottom = int(t + piece->y() + piece->height());
      const bool inBand = bottom >= s - 2 * H && bottom <= s + 2 * H;
      EXPECT_EQ(piece->visible(), inBand) << "piece with bottom " << bottom;
      EXPECT_EQ(piece->parent() == &b, inBand) << "piece with bottom " << bottom;
    }
  }

  std::shared_ptr<controls::ScrollContainer> scroller;
  std::shared_ptr<display::Sprite> owner;
};

TEST_F(LazyBodyTest, BuildsOnlyTwoHeightsAheadAndMoreWhenScrolled) {
  auto b = inScroller(400, 0, 0, 200);
  validateAll();
  const int first = b->getHeight();
  EXPECT_GT(first, 800);
  const auto& placed = b->spriteArr();
  ASSERT_GE(placed.size(), 2u);
  EXPECT_LE(first - int(placed.back()->height()), 800) << "lines are taken while the height is at most 800";
  EXPECT_FALSE(placed.back()->visible());
  EXPECT_EQ(placed.back()->parent(), nullptr);
  EXPECT_FALSE(b->isLoadComplete());

  // Without scrolling a new pass takes nothing and calls no refresh.
  const int calls = refreshes;
  b->initContent();
  EXPECT_EQ(b->getHeight(), first);
  EXPECT_EQ(refreshes, calls);

  // Pieces of earlier passes keep their state: testing them again is the owner's part.
  const size_t firstPass = placed.size();
  scroller->setVerticalScrollPosition(600);
  b->initContent();
  EXPECT_GT(b->getHeight(), 1400);
  EXPECT_LE(b->getHeight() - int(b->spriteArr().back()->height()), 1400);
  expectBand(*b, 0, 600, 400, firstPass);
}

TEST_F(LazyBodyTest, BandIsMeasuredFromTheBodysTopInTheContent) {
  auto b = inScroller(200, 480, 20, 60, 500);  // t = 500
  validateAll();
  EXPECT_GT(b->getHeight(), 900);
  EXPECT_LE(b->getHeight() - int(b->spriteArr().back()->height()), 900);
  expectBand(*b, 500, 500, 200);
}

TEST_F(LazyBodyTest, ToldScrollContainerCountsAsHost) {
  // Deeper than the third ancestor: only a scroller it is told of limits it.
  auto b = inScroller(300, 0, 0, 100, 0, true);
  validateAll();
  EXPECT_GT(b->getHeight(), 600);
  EXPECT_LE(b->getHeight() - int(b->spriteArr().back()->height()), 600);
  expectBand(*b, 100, 0, 300);
}

TEST_F(LazyBodyTest, PiecesThatLeaveTheBandComeOffTheBodyAndComeBackOnReturn) {
  auto b = inScroller(400, 0, 0, 900);
  validateAll();
  const int atStart = b->numChildren();
  ASSERT_GT(atStart, 5);
  // Read as a member does: a step at a time, the owner asking for more after
  // each rest, as the article screen does on every scroll completion.
  for (double at = 0; at < 6000; at += 150) {
    scroller->setVerticalScrollPosition(at + 150);
    b->initContent();
    validateAll();
  }
  ASSERT_GT(b->spriteArr().size(), size_t(4 * atStart)) << "a long stretch was read";
  // What is on the body is the band around the scroll position (at the start
  // only its lower half holds pieces), however much was read.
  EXPECT_LE(b->numChildren(), 2 * atStart + 3);
  for (const auto& piece : b->spriteArr()) {
    const int bottom = int(piece->y() + piece->height());
    const bool near = bottom >= 6000 - 2 * 400 && bottom <= 6000 + 2 * 400;
    EXPECT_EQ(piece->parent() == b.get(), near) << "piece with bottom " << bottom;
    EXPECT_EQ(piece->visible(), near) << "piece with bottom " << bottom;
  }
  // Back at the top the first pieces are on again, and the far ones off.
  scroller->setVerticalScrollPosition(0);
  EXPECT_EQ(b->spriteArr().front()->parent(), b.get());
  EXPECT_TRUE(b->spriteArr().front()->visible());
  EXPECT_EQ(b->spriteArr().back()->parent(), nullptr);
  EXPECT_LE(b->numChildren(), atStart + 1);
}

TEST_F(LazyBodyTest, AHugeParagraphIsLaidOutInBoundedPiecesAndPasses) {
  const std::string sentence = "俱乐部车主周末自驾去海边。";  // 39 bytes
  std::string paragraph;
  while (paragraph.size() < 100 * 1024) paragraph += sentence;
  // A tall scroller, so that its band holds more than one pass may lay out.
  auto b = inScroller(5000, 0, 0, 0, 0, false, "<p>" + paragraph + "</p>");
  validateAll();  // the first pass
  const auto first = labels(*b);
  ASSERT_FALSE(first.empty());
  std::size_t laid = 0;
  for (const auto* l : first) {
    const std::string text = l->visibleText();
    laid += text.size();
    EXPECT_LE(text.size(), TextAndImageSprite::kMaxPieceBytes);
    // Cut at a sentence end, so no character or sentence is split between pieces.
    EXPECT_EQ(text.substr(text.size() - 3), "。") << text.substr(0, 30);
  }
  EXPECT_LT(laid, 10 * TextAndImageSprite::kMaxPieceBytes) << "one pass lays out a bounded part";
  EXPECT_FALSE(b->isLoadComplete());
  // The frames go on with the rest the band asks for; the text is all there, in order.
  advanceFrames(30);
  std::string joined;
  for (const auto& piece : b->spriteArr())
    if (auto* l = dynamic_cast<controls::Label*>(piece.get())) joined += l->visibleText();
  EXPECT_GT(joined.size(), laid) << "later frames went on";
  EXPECT_GT(b->getHeight(), 2 * 5000) << "until the band was laid out";
  EXPECT_EQ(paragraph.compare(0, joined.size(), joined), 0) << "the pieces follow one another";
}

}  // namespace
TEST_F(LazyBodyTest, ARunWithoutStopsIsCutAtCharactersAndNeverInsideACodeOrAnEntity) {
  struct Case {
    const char* name;
    std::string run;
    std::string shown;  // as the labels show it: entities as their characters
  };
  std::string latin(30000, 'k');
  std::string chinese;
  while (chinese.size() < 30000) chinese += "车";
  // Codes and entities placed around where the first cuts fall.
  std::string coded = latin;
  for (std::size_t at = 1100; at < coded.size() - 20; at += 1190) coded.replace(at, 6, at % 2 ? "[微笑]" : "&amp;");
  std::string codedShown = coded;
  for (std::size_t at = codedShown.find("&amp;"); at != std::string::npos; at = codedShown.find("&amp;", at + 1))
    codedShown.replace(at, 5, "&");
  const Case cases[] = {{"latin", latin, latin}, {"chinese", chinese, chinese}, {"codes and entities", coded, codedShown}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = inScroller(40000, 0, 0, 0, 0, false, "<p>" + c.run + "</p>");
    validateAll();
    advanceFrames(60);
    std::string joined;
    for (const auto& piece : b->spriteArr()) {
      auto* l = dynamic_cast<controls::Label*>(piece.get());
      if (!l) continue;
      const std::string text = l->visibleText();
      EXPECT_LE(text.size(), TextAndImageSprite::kMaxPieceBytes);
      // No piece ends inside a character, an emoticon code or an entity.
      if (text.empty()) continue;  // the closing tag's own line
      EXPECT_NE(static_cast<unsigned char>(text.back()) & 0xC0, 0xC0) << "a lead byte at the end";
      const std::size_t open = text.find_last_of("[&");
      if (open != std::string::npos && text.size() - open < 16) {
        EXPECT_NE(text.find_first_of("];", open), std::string::npos);
      }
      joined += text;
    }
    EXPECT_EQ(joined.size(), c.shown.size());
    EXPECT_TRUE(joined == c.shown) << "the pieces follow one another, nothing lost or split";
  }
}

}  // namespace app

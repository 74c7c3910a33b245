/*
 * Checks how a text with emoticon codes and markup becomes a label with pictures set into its
 * lines. The fixture gives ChatEipItem a small table of codes, numbers and drawn faces; an item
 * built from a text puts a placeholder where each code stood, and shown() brings its label onto
 * the stage, where the Image children are compared with the placeholders. The face source has to
 * be in place before an item is built. One test switches to the app's own source and renders the
 * packaged pictures, and the last one records what the text engine is asked to lay out.
 * Rasterizer, face source and text engine are shared by the whole process, so they are put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/expand/ChatEipItem.h"
#include "app/model/GameData.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Rasterizer.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "support/QtTextEngineInUse.h"

namespace app {
namespace {

namespace display = platform::display;
namespace controls = platform::controls;
namespace fs = std::filesystem;

// A std::string, so that + joins it with the literals in the expected contents.
const std::string P(RichTextField::kPlaceholderUtf8);
constexpr int kFaceSize = 32;

// Emoticon n of the test table: a round face of its own colour.
display::Color faceColor(int n) { return display::Color(0xFF000000u | (0x20u * unsigned(n)) << 16 | 0xA000u | 0x30u); }

// Numbers outside 1 to 20 give null, which is how a code can be known and still have no picture.
std::shared_ptr<display::BitmapData> face(int n) {
  if (n < 1 || n > 20) return nullptr;
  // Starts fully transparent, and a corner radius of half the size turns the square into a disc.
  auto b = std::make_shared<display::BitmapData>(kFaceSize, kFaceSize, true, 0x00FFFFFF);
  b->fillRoundedRect({0, 0, double(kFaceSize), double(kFaceSize)}, kFaceSize / 2.0, faceColor(n));
  return b;
}

class ChatEipItemTest : public platform::controls::test::ControlsFixture {
  // The app measures and wraps its texts with the real font.
  testsupport::QtTextEngineInUse qtTextEngine_;

 protected:
  ChatEipItemTest() {
    // Remembered before it is replaced, for the destructor to put back.
    previousRasterizer_ = display::Rasterizer::instance();
    display::Rasterizer::setInstance(&rasterizer_);
    // Comes before the face source is set, because a reset brings the real one back.
    AppServices::resetForTests();
    Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{640, 1136});
    // "/:1" lies inside "/:12"; "[c21]" has no picture (position 21 of the table).
    codes = {"/:01", "/:02", "/:1", "/:12"};
    // Four codes stand before these, so [c5] is at position 5 and [c21] at 21: the number in the
    // brackets is also the position.
    for (int i = 5; i <= 21; ++i) codes.push_back("[c" + std::to_string(i) + "]");
    auto& faces = ChatEipItem::faceSource();
    // The functions read the fixture's own table through `this`, so they must not be called after
    // the fixture has gone; the reset in the destructor drops them.
    faces.codes = [this] { return codes; };
    faces.number = [this](const std::string& code) -> std::optional<int> {
      const auto it = std::find(codes.begin(), codes.end(), code);
      if (it == codes.end()) return std::nullopt;
      // Positions count from 1, matching the face numbers: "/:1" is the third code and gives 3. An
      // unknown code gives no number at all.
      return int(it - codes.begin()) + 1;
    };
    faces.picture = face;
  }
  ~ChatEipItemTest() override {
    // The children are disposed of while the test rasterizer is still installed. The previous one
    // goes back last, before the member rasterizer_ is destroyed.
    stage()->removeChildren(0, -1, true);
    AppServices::resetForTests();
    display::Rasterizer::setInstance(previousRasterizer_);
  }

  // The label on the stage, validated, as its owners show it.
  std::shared_ptr<controls::Label> shown(ChatEipItem& item, double x = 0, double y = 0) {
    auto label = item.getDisplayLabel();
    label->setPosition(x, y);
    add(label);
    // Forces the layout now, so the images and sizes can be read without running a frame.
    label->validate();
    return label;
  }

  // Looks at direct children and keeps their order. The pointers do not own the images, so the
  // label must be held while they are used.
  static std::vector<display::Image*> images(const controls::Label& label) {
    std::vector<display::Image*> out;
    for (const auto& c : label.children())
      if (auto* i = dynamic_cast<display::Image*>(c.get())) out.push_back(i);
    return out;
  }

  std::vector<std::string> codes;
  platform::qt::QtRasterizer rasterizer_;
  display::Rasterizer* previousRasterizer_ = nullptr;
};

TEST_F(ChatEipItemTest, CodesBecomePicturesWhereTheyStood) {
  struct Case {
    const char* text;
    std::string content;  // the laid-out text, placeholders included
    size_t pictures;
  };
  const std::vector<Case> cases = {
      {"今天天气不错", "今天天气不错", 0},
      {"/:01/:02", P + P, 2},
      {"早/:01上/:01好", "早" + P + "上" + P + "好", 2},
      // "/:1" is found inside "/:12" at the same place: the first of the table takes
      // the place, the other goes to the end, and what is left of the longer code shows.
      {"a/:12b", "a" + P + "2b" + P, 2},
      {"<b>粗</b>/:02&amp;", "粗" + P + "&", 1},
  };
  for (const Case& c : cases) {
    ChatEipItem item(c.text, FontManager::BLACK_Text_TEXTFORMAT);
    // content() includes the placeholders, while text(), used further down, leaves them out.
    EXPECT_EQ(item.mBody->content(), c.content) << c.text;
    EXPECT_EQ(size_t(item.mBody->numSprites()), c.pictures) << c.text;
    // Beyond the count, this makes sure that a position marked as a sprite really has one behind
    // it.
    for (int i = 0; i < item.mBody->contentLength(); ++i) {
      if (item.mBody->isSpriteAt(i)) {
        EXPECT_NE(item.mBody->getSprite(i), nullptr) << c.text << " at " << i;
      }
    }
    auto label = shown(item);
    EXPECT_EQ(images(*label).size(), c.pictures) << c.text;
  }
}

TEST_F(ChatEipItemTest, RepeatedCodesAreAllFoundInOrder) {
  ChatEipItem item("/:02x/:01y/:02", FontManager::BLACK_Text_TEXTFORMAT);
  std::vector<std::pair<std::string, int>> found;
  for (const auto& m : item.matches()) found.emplace_back(m.value, m.index);
  // Sorted by position; each picture takes the place of its own code.
  ASSERT_EQ(found.size(), 3u);
  // The indexes refer to the text as it was given, not to the shortened content: the first code
  // covers 0 to 3, x is 4, the second code starts at 5, y is 9 and the last code starts at 10.
  EXPECT_EQ(found[0], (std::pair<std::string, int>{"/:02", 0}));
  EXPECT_EQ(found[1], (std::pair<std::string, int>{"/:01", 5}));
  EXPECT_EQ(found[2], (std::pair<std::string, int>{"/:02", 10}));
  EXPECT_EQ(item.mBody->content(), P + "x" + P + "y" + P);
  EXPECT_EQ(item.mBody->getSprite(0)->width(), kFaceSize);
}

TEST_F(ChatEipItemTest, ImagesSitOnTheirPlaceholdersInTheLabel) {
  ChatEipItem item("车友会/:01欢迎[c5]新朋友/:02", FontManager::BLACK_Text_TEXTFORMAT);
  auto label = shown(item, 20, 40);
  const auto* layout = label->textRenderer()->textLayout();
  ASSERT_NE(layout, nullptr);
  std::vector<int> placeholders;
  // Collected from left to right, so entry k belongs to image k of the label in the loop below.
  for (int i = 0; i < item.mBody->contentLength(); ++i)
    if (item.mBody->isSpriteAt(i)) placeholders.push_back(i);
  const auto shownImages = images(*label);
  // Both sizes are asserted, since the loop indexes the two lists together.
  ASSERT_EQ(shownImages.size(), 3u);
  ASSERT_EQ(placeholders.size(), 3u);
  for (size_t k = 0; k < placeholders.size(); ++k) {
    const auto box = layout->charBounds(placeholders[k]);
    ASSERT_TRUE(box);
    const auto* image = shownImages[k];
    EXPECT_EQ(image->width(), kFaceSize);
    // The image is centred on its placeholder's box across, and the two checks below keep it
    // inside the box's height, each within a pixel.
    EXPECT_NEAR(image->x() + image->width() / 2, box->x + box->width / 2, 1.0) << "placeholder " << placeholders[k];
    EXPECT_GE(image->y(), box->y - 1);
    EXPECT_LE(image->y() + image->height(), box->y + box->height + 1);
  }
  // The label lays out as the off-screen field did.
  EXPECT_NEAR(label->height(), item.mBody->textfield()->boxHeight(), 1.0);
}

TEST_F(ChatEipItemTest, ContentIsShownThroughTheSafeSubsetOnly) {
  struct Case {
    const char* content;
    const char* visible;
  };
  // A script goes together with its content, whereas links, marquees and unclosed tags lose just
  // their markup and keep their words. The last row makes sure that a bare "<" is still shown as a
  // character.
  const Case cases[] = {
      {"<script>steal(document.cookie)</script>你好", "你好"},
      {"<img src='http://evil.example/x.png'>图", "图"},
      {"<a href='http://evil.example/'>链接</a>", "链接"},
      {"<a href='event:deletePost'>删除</a>/:01", "删除"},
      {"<b>未闭合<i>标签", "未闭合标签"},
      {"<marquee onclick='x()'>滚动</marquee></b></p>", "滚动"},
      {"1 < 2 &amp; 3", "1 < 2 & 3"},
  };
  for (const Case& c : cases) {
    ChatEipItem item(c.content, FontManager::BLACK_Text_TEXTFORMAT);
    auto label = shown(item);
    // The code in the fourth row becomes a picture, so it adds nothing to the text.
    EXPECT_EQ(item.mBody->text(), c.visible) << c.content;
    // Compares where the first "<" stands: at index 2 for "1 < 2", and nowhere in both strings for
    // the other rows.
    EXPECT_EQ(label->visibleText().find("<"), std::string(c.visible).find("<")) << c.content;
    // The label's markup is searched as well, because a tag or attribute left in it would not show
    // in the visible text.
    const std::string html = label->text();
    for (const char* banned : {"<img", "<a ", "href", "event:", "script", "steal", "onclick", "marquee"})
      EXPECT_EQ(html.find(banned), std::string::npos) << c.content << " leaves " << banned << " in " << html;
  }
}

TEST_F(ChatEipItemTest, CodesWithoutPictureKeepAnEmptyPlace) {
  // The code is known at position 21, but face() returns null for it: the code disappears, its
  // placeholder stays and the label gets no image.
  ChatEipItem item("无图[c21]码", FontManager::BLACK_Text_TEXTFORMAT);
  EXPECT_EQ(item.mBody->content(), "无图" + P + "码");
  auto label = shown(item);
  EXPECT_TRUE(images(*label).empty());
}

TEST_F(ChatEipItemTest, HeightFollowsTheWrappedText) {
  ChatEipItem shortItem("短", FontManager::BLACK_Text_TEXTFORMAT);
  EXPECT_EQ(shortItem.height(), ChatEipItem::kMinHeight);
  EXPECT_FALSE(shortItem.mBody->textfield()->wordWrap());

  std::string longText;
  // Twelve rounds with one code each, which is where the twelve images at the end come from.
  for (int i = 0; i < 12; ++i) longText += "周末一起去郊外自驾游/:01";
  ChatEipItem item(longText, FontManager::BLACK_Text_TEXTFORMAT);
  auto* field = item.mBody->textfield();
  EXPECT_TRUE(field->wordWrap());
  EXPECT_GT(field->numLines(), 3);
  EXPECT_EQ(item.wrapWidth(), 600);
  EXPECT_LE(field->textWidth(), item.wrapWidth());
  // The item reports whole pixels, so the field's box height is rounded down before comparing.
  EXPECT_EQ(item.height(), std::floor(field->boxHeight()));
  auto label = shown(item);
  EXPECT_NEAR(label->height(), item.height(), 1.0);
  EXPECT_EQ(images(*label).size(), 12u) << "every line is in view";
}

// With the real sources: the static tables' emoticon codes in the data store,
// the general lookups' numbers and the pictures packaged with the app.
TEST_F(ChatEipItemTest, ScreenshotShowsPackagedEmoticonsInline) {
  AppServices::resetForTests();  // the real face source
  // Set again because the reset above also undid the fixture's set-up.
  Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{640, 1136});
  platform::qt::QtImageCodec codec;
  rt.runtime().images = &codec;
  rt.runtime().settings.assetsDir = std::string(SORVANI_BINARY_DIR) + "/assets";
  Data::getInstance().initGameData();
  auto smiley = platform::runtime::Value::array();
  // Codes are padded to two digits: 5 gives "/:05" and 12 gives "/:12".
  for (int n = 1; n <= 20; ++n)
    smiley.push(platform::runtime::Value::object({{"id", std::to_string(n)}, {"code", (n < 10 ? "/:0" : "/:") + std::to_string(n)}}));
  Data::getInstance().gameData->setKStaticVO(KStaticVO::getInstanceByObject(platform::runtime::Value::object({{"smiley", smiley}})));

  // Added before the label so that it lies underneath and gives the rendered faces a plain white
  // ground.
  add(std::make_shared<display::Quad>(kWidth, kHeight, display::rgb(0xFFFFFF)));
  ChatEipItem item("欢迎加入索瓦尼车友会/:01周六早上九点在4S店门口集合/:05，记得带上驾照/:12一起出发吧/:20",
                   FontManager::BLACK_Text_TEXTFORMAT);
  auto label = shown(item, 20, 40);
  advance(100);

  const display::Bitmap frame = platform::qt::renderToBitmap(display);
  const auto png = codec.encodePng(frame);
  ASSERT_TRUE(png.has_value());
  const fs::path dir = fs::path(SORVANI_BINARY_DIR) / "test-output";
  fs::create_directories(dir);
  // The stream is a temporary, closed at the end of this statement, so the file is complete when
  // its size is read below.
  std::ofstream(dir / "chat_eip_item.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
  EXPECT_GT(fs::file_size(dir / "chat_eip_item.png"), 1000u);

  // Each packaged face shows on the screen where its image lies over its placeholder.
  const auto shownImages = images(*label);
  ASSERT_EQ(shownImages.size(), 4u);
  // The faces in the order in which their codes stand in the text.
  const int numbers[] = {1, 5, 12, 20};
  for (size_t k = 0; k < shownImages.size(); ++k) {
    const auto face = GeneralModelLocator::getInstance().getFace(numbers[k]);
    ASSERT_NE(face, nullptr);
    const auto* image = shownImages[k];
    EXPECT_EQ(image->width(), face->width());
    int same = 0, opaque = 0;
    // Every fourth pixel in each direction is enough of a sample and keeps the loop short.
    for (int y = 0; y < face->height(); y += 4)
      for (int x = 0; x < face->width(); x += 4) {
        const auto want = face->getPixel32(x, y);
        // Pixels that are not fully opaque are mixed with the white ground and would not match the
        // source.
        if ((want >> 24) != 0xFF) continue;
        ++opaque;
        // The image's place is relative to the label, which was put at (20, 40).
        const auto got = frame.pixel(int(20 + image->x()) + x, int(40 + image->y()) + y);
        same += (got & 0xFFFFFF) == (want & 0xFFFFFF);
      }
    EXPECT_GT(opaque, 0);
    // Nine in ten must match exactly, which leaves room for pixels altered when the picture is
    // drawn; of 100 opaque samples, 90 are enough.
    EXPECT_GE(same, opaque * 9 / 10) << "face " << numbers[k];
  }
}

// Lays out through the Qt engine and notes every text and box the backend is asked to lay out.
class RecordingQtEngine : public platform::qt::QtTextEngine {
 public:
  struct Asked {
    display::StyledText text;
    display::LayoutOptions options;
    // Compares the text and the options member by member, so the same text in another box counts
    // as a different request.
    bool operator==(const Asked&) const = default;
  };
  std::vector<Asked> asked;

 protected:
  std::shared_ptr<const display::TextLayout> layoutText(const display::StyledText& text,
                                                        const display::LayoutOptions& options) override {
    // Noted before the work is passed on, so the list keeps the order of the requests. A
    // measurement answered without the backend leaves no entry.
    asked.push_back({text, options});
    return QtTextEngine::layoutText(text, options);
  }
};

// A post's paragraph is measured off-screen, wrapped, measured again as a label and drawn:
// each text in each box must reach the backend once, however often it is measured.
TEST_F(ChatEipItemTest, APostParagraphIsLaidOutOnceForEachTextAndBox) {
  RecordingQtEngine engine;
  // Takes over the font family of the engine in use, and so has to run before that engine is
  // replaced.
  engine.setDefaultFamily(display::TextEngine::instance()->defaultFamily());
  // Puts the old engine back even when an ASSERT leaves the test early. Declared after `engine`,
  // it is destroyed first, so the shared pointer never refers to a dead engine.
  struct Restore {
    display::TextEngine* before;
    ~Restore() { display::TextEngine::setInstance(before); }
  } restore{display::TextEngine::instance()};
  display::TextEngine::setInstance(&engine);

  add(std::make_shared<display::Quad>(kWidth, kHeight, display::rgb(0xFFFFFF)));
  const char* paragraphs[] = {
      "<p>去年十二月提的S7四驱版，今年一月跟车友去了趟海螺沟，一路都是压实的雪和暗冰。/:01自动模式下起步基本不打滑，"
      "后轮介入很快，上坡能明显感觉到后面在推/:12。换了冬季胎以后，三十度左右的雪坡一脚油就上去了。</p>",
      "<p>油耗可以接受/:02</p>",
  };
  double y = 0;
  for (const char* p : paragraphs) {
    ChatEipItem item(p, FontManager::BLACK_Text_TEXTFORMAT);
    // Each label is placed below the one before. The stage keeps the label after its item has gone
    // out of scope.
    y += shown(item, 0, y)->height();
  }
  advance(100);
  // Drawing is included on purpose, as it may ask for layouts of its own.
  EXPECT_FALSE(platform::qt::renderToBitmap(display).isEmpty());
  EXPECT_GT(y, 3 * ChatEipItem::kMinHeight) << "the long paragraph wraps";

  // Without an entry the loops below would pass having compared nothing.
  ASSERT_FALSE(engine.asked.empty());
  // Compares each request with those after it, so a repeat is found however far apart the two are:
  // four requests make six pairs.
  for (size_t i = 0; i < engine.asked.size(); ++i)
    for (size_t j = i + 1; j < engine.asked.size(); ++j)
      EXPECT_FALSE(engine.asked[i] == engine.asked[j])
          << "layout " << j << " repeats layout " << i << " (width " << engine.asked[j].options.width
          << ", wrap " << engine.asked[j].options.wordWrap << ")";
}

}  // namespace
}  // namespace app

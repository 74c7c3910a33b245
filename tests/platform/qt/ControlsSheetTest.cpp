/*
 * Builds one screen out of the control kit, renders it through Qt and checks single pixels against
 * the colours of the skins. The fixture puts the controls on a display driven by the test runtime,
 * then advances time so that they lay themselves out before the picture is taken. The pixel
 * positions follow from the sizes, paddings and gaps set while building, so changing one of those
 * means recomputing the checks that depend on it.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/Header.h"
#include "platform/controls/KitDefaults.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/qt/QtRasterizer.h"
#include "platform/qt/QtTextEngine.h"
#include "platform/testing/TestRuntime.h"

namespace platform::controls {
namespace {

namespace fs = std::filesystem;
using display::Quad;
using display::rgb;

constexpr double kWidth = 640;
constexpr double kHeight = 1136;
constexpr display::Color kHeaderBlue = rgb(0x1A5DAD);
constexpr display::Color kRowWhite = rgb(0xFFFFFF);
constexpr display::Color kSeparatorGrey = rgb(0xC8C8C8);
constexpr display::Color kTabUp = rgb(0xE0E0E0);
constexpr display::Color kTabSelected = rgb(0xF08020);
constexpr display::Color kInputSkin = rgb(0xF4F4F4);
constexpr double kRowHeight = 60;
// With the row height this gives a pitch of 62: row n starts at 62n inside the list and its
// separator covers the two pixels from 62n + 60.
constexpr double kRowGap = 2;  // the list's background shows between rows: the separator

// Makes new Quads on every call, so buttons coming from a factory do not share a skin.
std::shared_ptr<Button> skinnedButton(std::string label, display::Color up, display::Color selected) {
  auto b = std::make_shared<Button>();
  b->setLabel(std::move(label));
  b->setDefaultSkin(std::make_shared<Quad>(120, 60, up));
  b->setDefaultSelectedSkin(std::make_shared<Quad>(120, 60, selected));
  return b;
}

std::shared_ptr<DefaultListItemRenderer> whiteRow() {
  auto row = std::make_shared<DefaultListItemRenderer>();
  row->setDefaultSkin(std::make_shared<Quad>(kWidth, kRowHeight, kRowWhite));
  row->setPadding(12);
  return row;
}

// Numbers from 1 to count, so labels("省份 ", 5) gives "省份 1" to "省份 5"; a count of zero gives an
// empty collection.
std::shared_ptr<ListCollection> labels(const std::string& stem, int count) {
  auto c = std::make_shared<ListCollection>();
  for (int i = 1; i <= count; ++i) c->addItem(runtime::Value::object({{"label", stem + std::to_string(i)}}));
  return c;
}

// One screen of the kit, each control with a plain skin of Quads, drawn
// through the Qt painter as the window draws it.
class ControlsSheetTest : public ::testing::Test {
 protected:
  // Comes before any control exists, as the controls made later carry text.
  ControlsSheetTest() { qt::QtTextEngine::install(); }
  // The kit's defaults are shared beyond this fixture, so they are reset for whichever test runs
  // next.
  ~ControlsSheetTest() override { KitDefaults::reset(); }

  void buildSheet() {
    const auto& stage = display.stage();
    stage->setColor(rgb(0xEEEEEE));

    header = std::make_shared<Header>();
    header->setBackgroundSkin(std::make_shared<Quad>(kWidth, Header::kDefaultHeight, kHeaderBlue));
    header->setWidth(kWidth);
    header->setTitle("车友会");
    display::TextFormat titleFormat;
    titleFormat.size = 32;
    titleFormat.color = 0xFFFFFF;
    header->setTitleTextFormat(titleFormat);
    // The same blue for both states: this button's selection is not under test.
    header->setRightItems({skinnedButton("发布", rgb(0x2E7BD6), rgb(0x2E7BD6))});
    stage->addChild(header);

    tabs = std::make_shared<TabBar>();
    // The label stays empty here because the text comes from the data provider's "label" fields.
    tabs->setTabFactory([] { return skinnedButton("", kTabUp, kTabSelected); });
    tabs->setDataProvider({runtime::Value::object({{"label", "资讯"}}), runtime::Value::object({{"label", "互动"}}),
                           runtime::Value::object({{"label", "我的"}})});
    tabs->setSize(kWidth, 70);
    tabs->setY(Header::kDefaultHeight);
    stage->addChild(tabs);

    list = std::make_shared<List>();
    auto layout = std::make_shared<VerticalLayout>();
    layout->setUseVirtualLayout(true);
    layout->setHorizontalAlign(HorizontalAlign::Justify);
    layout->setGap(kRowGap);
    list->setLayout(layout);
    // Made 100 high for a list of 600. The separator checked at 309 shows that the list stretches
    // its background to its own size.
    list->setBackgroundSkin(std::make_shared<Quad>(kWidth, 100, kSeparatorGrey));
    list->setItemRendererFactory([] { return whiteRow(); });
    list->setDataProvider(labels("第 ", 30));
    list->setSize(kWidth, kListHeight);
    list->setY(kListTop);
    stage->addChild(list);

    picker = std::make_shared<PickerList>();
    // White in both states, since the picker's button shows a prompt or a choice and no selection
    // colour.
    picker->setButtonFactory([] { return skinnedButton("", rgb(0xFFFFFF), rgb(0xFFFFFF)); });
    picker->setItemRendererFactory([] { return whiteRow(); });
    picker->setPrompt("请选择省份");
    picker->setDataProvider(labels("省份 ", 5));
    picker->setPosition(20, 770);
    picker->setSize(300, 60);
    stage->addChild(picker);

    input = std::make_shared<TextInput>();
    input->setBackgroundSkin(std::make_shared<Quad>(264, 60, kInputSkin));
    input->setPaddingTop(12);
    input->setPaddingBottom(12);
    input->setPaddingLeft(16);
    input->setPaddingRight(16);
    display::TextFormat inputFormat;
    inputFormat.size = 30;
    inputFormat.color = 0x333333;
    input->setTextFormat(inputFormat);
    display::TextFormat promptFormat;
    promptFormat.color = 0xCCCCCC;
    input->setPromptFormat(promptFormat);
    input->setPrompt("5000");
    input->setUnitText("公里");
    input->setRestrict("0-9");
    input->setPosition(340, 770);
    input->setSize(280, 60);
    stage->addChild(input);

    stepper = std::make_shared<NumericStepper>();
    // One function skins both buttons, and each run makes its own Quad.
    auto skinStepperButton = [](Button& b) {
      b.setDefaultSkin(std::make_shared<Quad>(60, 60, rgb(0x8CB43C)));
    };
    stepper->setIncrementButtonProperties(skinStepperButton);
    stepper->setDecrementButtonProperties(skinStepperButton);
    stepper->setMaximum(10);
    stepper->setValue(3);
    stepper->setPosition(20, 860);
    stepper->setSize(300, 60);
    stage->addChild(stepper);

    pages = std::make_shared<PageIndicator>();
    pages->setNormalSymbolFactory([] { return std::make_shared<Quad>(16, 16, rgb(0xAAAAAA)); });
    pages->setSelectedSymbolFactory([] { return std::make_shared<Quad>(16, 16, kHeaderBlue); });
    pages->setGap(10);
    pages->setPadding(6);
    pages->setPageCount(5);
    // Counts from 0, so this is the third of the five pages.
    pages->setSelectedIndex(2);
    pages->setPosition(220, 960);
    stage->addChild(pages);

    // Without this the controls would not have been laid out when the picture is taken.
    rt.advance(100);  // frames validate everything
  }

  // The tabs are 70 high and sit straight under the header, so the list begins where they end.
  static constexpr double kListTop = Header::kDefaultHeight + 70;
  static constexpr double kListHeight = 600;

  // Declared first because the display takes its scheduler; members are destroyed in reverse, so
  // the runtime also outlives the display and the controls.
  platform::testing::TestRuntime rt;
  display::Display display{rt.scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::shared_ptr<Header> header;
  std::shared_ptr<TabBar> tabs;
  std::shared_ptr<List> list;
  std::shared_ptr<PickerList> picker;
  std::shared_ptr<TextInput> input;
  std::shared_ptr<NumericStepper> stepper;
  std::shared_ptr<PageIndicator> pages;
};

TEST_F(ControlsSheetTest, OneScreenOfTheKitRendersThroughQtPainter) {
  buildSheet();
  const display::Bitmap frame = qt::renderToBitmap(display);
  ASSERT_EQ(frame.width, int(kWidth));
  ASSERT_EQ(frame.height, int(kHeight));

  // The picture is kept for a person to look at.
  const fs::path dir = fs::path(SORVANI_BINARY_DIR) / "test-artefacts";
  fs::create_directories(dir);
  // QImage wraps the frame's pixels without copying them, so `frame` has to stay alive until the
  // image is saved. A line is width times 4 bytes, one 32-bit pixel each.
  const QImage image(reinterpret_cast<const uchar*>(frame.pixels.data()), frame.width, frame.height,
                     qsizetype(frame.width) * 4, QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(image.save(QString::fromStdString((dir / "controls-sheet.png").string()), "PNG"));

  // The header's own colour, away from its title and button.
  EXPECT_EQ(frame.pixel(8, 8), kHeaderBlue);
  // Two pixels above the header's lower edge, which shows that the skin fills its full height.
  EXPECT_EQ(frame.pixel(8, int(Header::kDefaultHeight) - 2), kHeaderBlue);
  // The first tab is selected, the second not.
  EXPECT_EQ(frame.pixel(8, int(Header::kDefaultHeight) + 4), kTabSelected);
  // Three tabs share 640, so the second runs from about 213 to 426 and x = 320 is inside it. Four
  // pixels down is above the label.
  EXPECT_EQ(frame.pixel(int(kWidth / 2), int(Header::kDefaultHeight) + 4), kTabUp);
  // Rows are white, with the list's grey showing between the first and second, and the fifth and sixth.
  ASSERT_EQ(list->itemRendererAt(0)->height(), kRowHeight);
  const int top = int(kListTop);
  EXPECT_EQ(frame.pixel(4, top + 4), kRowWhite);
  // Offset 61 is the second of the two separator pixels, 60 and 61.
  EXPECT_EQ(frame.pixel(4, top + int(kRowHeight) + 1), kSeparatorGrey);
  // 60 + 2 + 4 = 66, four pixels into the second row.
  EXPECT_EQ(frame.pixel(4, top + int(kRowHeight + kRowGap) + 4), kRowWhite);
  // Four pitches of 62 plus one row of 60 make 308, where the gap after the fifth row begins; one
  // more is 309.
  EXPECT_EQ(frame.pixel(4, top + int(4 * (kRowHeight + kRowGap) + kRowHeight) + 1), kSeparatorGrey);
  // The list is virtual: only the rows in view exist, and nothing is drawn past its bottom.
  EXPECT_LT(list->itemRendererCount(), 30);
  // The tenth row starts at 9 * 62 = 558 and would reach 618. Four pixels below the list's end is
  // 604, so a list that did not clip would show white here instead of the stage's colour.
  EXPECT_EQ(frame.pixel(4, top + int(kListHeight) + 4), rgb(0xEEEEEE));
  // The input's skin, its prompt drawn in its grey and the unit at its right end.
  EXPECT_EQ(frame.pixel(342, 772), kInputSkin);
  bool promptInk = false, unitInk = false;
  // The content box of the input: 770 + 12 = 782 down to 770 + 60 - 12 = 818.
  for (int y = 782; y < 818; ++y) {
    // The prompt begins after the left padding, at 340 + 16 = 356. One pixel that differs from the
    // skin is enough, as the exact shape of the glyphs depends on the font.
    for (int x = 356; x < 420; ++x) promptInk = promptInk || frame.pixel(x, y) != kInputSkin;
    // The right edge of the content is 340 + 280 - 16 = 604, and the unit is looked for in the
    // last 44 pixels before it.
    for (int x = 560; x < 604; ++x) unitInk = unitInk || frame.pixel(x, y) != kInputSkin;
  }
  EXPECT_TRUE(promptInk);
  EXPECT_TRUE(unitInk);
  // The selected page's symbol: the third of five, 16 wide with gaps of 10 inside a padding of 6.
  EXPECT_EQ(frame.pixel(220 + 6 + 2 * 26 + 8, 960 + 6 + 8), kHeaderBlue);
  // The middle of the first symbol, at x = 234 and y = 974. It is not the selected one and so
  // keeps the normal grey.
  EXPECT_EQ(frame.pixel(220 + 6 + 8, 960 + 6 + 8), rgb(0xAAAAAA));
}

}  // namespace
}  // namespace platform::controls

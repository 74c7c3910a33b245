/*
 * Draws one form table with fourteen rows of differing types to a bitmap, saves it as a PNG and
 * checks sizes, a few pixels and two texts. The fixture sets up runtime, codec, screen size and
 * display; the test then adds theme, page and table, in that order. The table is laid out once,
 * one label is given a long text, and a reset makes the table measure again before the frame is
 * taken. No reference picture is compared: the PNG is for looking at, and the checks rest on the
 * bitmap and the controls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/IButtonListRenderer.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/MyTextInput.h"
#include "app/expand/TabDataVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/KitDefaults.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/qt/QtRasterizer.h"
#include "platform/testing/TestRuntime.h"
#include "support/QtTextEngineInUse.h"

namespace app {
namespace {

namespace controls = platform::controls;
namespace display = platform::display;
namespace fs = std::filesystem;
using platform::runtime::Value;

constexpr double kWidth = 640;
constexpr double kHeight = 1500;  // taller than a phone: one table with every row type
constexpr double kTableX = 20;
constexpr double kTableY = 20;
// Pixels of the frame are compared with this colour to tell page from table, so it must differ
// from the colour of the table's box.
constexpr display::Color kPage = display::rgb(0xE9EEF3);

// A row of buttons that lays itself out on one line, as the encyclopedia's category rows do.
class ButtonRow : public controls::Control, public IButtonListRenderer {
 public:
  // Buttons stand at a fixed step of 120 without being measured: three names give x = 0, 120 and
  // 240. A label wider than the step would run under the next button.
  explicit ButtonRow(std::vector<std::string> names) {
    double x = 0;
    for (auto& n : names) {
      auto b = std::make_shared<controls::Button>();
      b->setLabel(n);
      b->setX(x);
      x += 120;
      addChild(b);
    }
  }
  // The table takes this as the cell height, so the row is 50 + 56 = 106 high.
  int iheight() const override { return 50; }
};

template <class T>
std::shared_ptr<T> labelled(const std::string& text) {
  auto b = std::make_shared<T>();
  b->setLabel(text);
  return b;
}

// Without content the key is left out of the record altogether rather than stored as undefined;
// the picture row below is made this way.
TabDataVO row(unsigned type, const std::string& title, Value content = Value()) {
  auto data = Value::object({{"title", title}});
  if (!content.isUndefined()) data.set("content", content);
  return TabDataVO(data, type);
}

class FormTableShotTest : public ::testing::Test {
 protected:
  // The runtime keeps the address of the codec member, so the codec must live as long as pictures
  // are handled. The screen size is written before a table exists because the expected box width,
  // 600, follows from the 640 given here.
  FormTableShotTest() {
    rt.runtime().images = &codec;
    rt.runtime().settings.assetsDir = std::string(SORVANI_BINARY_DIR) + "/assets";
    AppServices::resetForTests();
    Data::getInstance().screenData = ScreenData(ScreenData::DeviceSize{unsigned(kWidth), unsigned(kHeight)});
  }
  // The body runs while the members still live: the stage is emptied first, so its controls go
  // while theme and kit defaults are still in place, and only then are those two dropped.
  ~FormTableShotTest() override {
    display.stage()->removeChildren(0, -1, true);
    theme.reset();
    controls::KitDefaults::reset();
    AppServices::resetForTests();
  }

  // Declaration order matters: display takes rt's scheduler and so must come after it. Members are
  // destroyed in reverse, display before codec and rt.
  testsupport::QtTextEngineInUse textEngine_;
  platform::testing::TestRuntime rt;
  platform::qt::QtImageCodec codec;
  display::Display display{rt.scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::shared_ptr<MyTheme> theme;
};

TEST_F(FormTableShotTest, EveryRowTypeDrawsInOneTable) {
  // Made before the controls and kept in the fixture, so it outlives this body and goes only after
  // the stage is emptied.
  theme = std::make_shared<MyTheme>(display.stage(), false);
  // Added before the table, so it lies beneath it and shows wherever the table does not cover it.
  display.stage()->addChild(std::make_shared<display::Quad>(kWidth, kHeight, kPage));

  auto user = std::make_shared<controls::TextInput>();
  user->setPrompt("用户名/邮箱/手机");
  auto phone = std::make_shared<controls::TextInput>();
  phone->setText("13800138000");
  // The province picker gets a list and so selects its first entry; the city picker gets none and
  // stays with its prompt.
  auto province = std::make_shared<MyPickerList>();
  province->setPrompt("请选择省份");
  province->setDataProvider(std::make_shared<controls::ListCollection>(
      platform::runtime::ValueList{Value::object({{"text", "江苏省"}}), Value::object({{"text", "浙江省"}})}));
  auto city = std::make_shared<MyPickerList>();
  city->setPrompt("请选择城市");
  auto code = std::make_shared<display::Quad>(150, 40, display::rgb(0x8FB3D9));
  auto sexes = Value::array();
  // The same radios go into the group, which allows one choice at a time, and into the array that
  // the row lays out.
  auto group = std::make_shared<controls::ToggleGroup>();
  for (const char* s : {"男", "女", "保密"}) {
    auto r = labelled<controls::Radio>(s);
    group->addItem(r);
    sexes.push(Value(r));
  }
  // Left empty here: the first layout sees no text, and the long one comes only afterwards.
  auto value = std::make_shared<controls::Label>();
  auto note = std::make_shared<controls::TextArea>();
  note->setText("周末上午方便");
  auto likes = Value::array({Value(labelled<controls::Check>("自驾游")), Value(labelled<controls::Check>("改装"))});
  auto date = std::make_shared<MyTextInput>();
  // The style is set before the table puts the input on the stage.
  date->setStyleName(MyTheme::DATE_PICKER_INPUT);
  date->setDate(Value("2014-03-07"));

  // The order counts: the pixel check further down takes rows()[5] for the picture row, so a row
  // put in above it shifts that index.
  std::vector<TabDataVO> rows = {
      row(TabDataVO::CONTENT_TYPE, "订单编号", Value("<font color='#ff0000'>K20140307</font> 已付款")),
      row(TabDataVO::INPUT_TYPE, "用户名:", Value(user)),
      row(TabDataVO::INPUT_NUM_TYPE, "手机号:", Value(phone)),
      row(TabDataVO::CHOOSE_TYPE, "省份", Value(province)),
      row(TabDataVO::CHOOSE2_TYPE, "城市", Value(city)),
      row(TabDataVO::IMAGE_TYPE, "头像"),
      row(TabDataVO::VERIFICATION_TYPE, "验证码", Value::array({Value(code), Value(labelled<controls::Button>("换一张"))})),
      row(TabDataVO::RADIOBTN, "性别", sexes),
      row(TabDataVO::BUTTON, "短信", Value(labelled<controls::Button>("获取验证码"))),
      row(TabDataVO::LABEL, "维修项目内容", Value(value)),
      row(TabDataVO::TEXT_AREA, "留言", Value(note)),
      row(TabDataVO::CHECKBOX, "兴趣", likes),
      row(TabDataVO::BUTTON_LIST, "分类", Value(std::make_shared<ButtonRow>(std::vector<std::string>{"发动机", "底盘", "电器"}))),
      row(TabDataVO::INPUT_TYPE, "预约日期", Value(date)),
  };
  auto table = std::make_shared<FormTableSprit>(rows);
  table->setPosition(kTableX, kTableY);
  display.stage()->addChild(table);
  rt.advance(100);
  // Writing to the label does not by itself move the rows; reset makes the table read the new
  // height and place the rows below it anew.
  value->setText("更换机油和机油滤清器，检查刹车片与轮胎气压，四轮定位");
  table->reset();
  rt.advance(100);

  const display::Bitmap frame = platform::qt::renderToBitmap(display);
  ASSERT_EQ(frame.width, int(kWidth));
  ASSERT_EQ(frame.height, int(kHeight));
  // The encoder returns an optional, so the assertion must hold before png is dereferenced.
  const auto png = codec.encodePng(frame);
  ASSERT_TRUE(png.has_value());
  const fs::path dir = fs::path(SORVANI_BINARY_DIR) / "test-artefacts";
  fs::create_directories(dir);
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the size
  // read next is that of the whole file.
  std::ofstream(dir / "form-table.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
  EXPECT_GT(fs::file_size(dir / "form-table.png"), 1000u);

  // The box is drawn over the page, as wide as the viewport less 40 and as high as its rows.
  EXPECT_EQ(table->boxWidth(), kWidth - 40);
  // Summed from the cells rather than written as a number, since the text rows depend on the font
  // in use.
  double rowsHeight = 0;
  for (const auto& r : table->rows()) rowsHeight += r->tabContentSprite()->cellHeight() + 56;
  EXPECT_EQ(table->height(), rowsHeight);
  // Must hold before the pixels are read, because page colour is looked for below the table's last
  // row.
  ASSERT_LT(kTableY + table->height(), kHeight);
  // The picture row is 37 + 56 = 93 high, so 60 below its top is still inside it.
  const int insideY = int(kTableY + table->rows()[5]->y() + 60);  // the picture row holds nothing but its title
  EXPECT_NE(frame.pixel(int(kTableX + 400), insideY), kPage);
  EXPECT_EQ(frame.pixel(int(kTableX + 400), int(kTableY + table->height() + 10)), kPage);
  // The reset must keep the written text and not put the row's title back into the label.
  EXPECT_EQ(value->text(), "更换机油和机油滤清器，检查刹车片与轮胎气压，四轮定位");
  // Set as 2014-03-07, shown without the leading zeros.
  EXPECT_EQ(date->text(), "2014-3-7");
}

}  // namespace
}  // namespace app
